/*
 * Loads modules by name, from a plug-in file and from this binary itself, and uses the types and
 * resources they bring along. Load either returns the one Module for a name or throws, while Find
 * only reports what is already known and gives null otherwise. The tests share the loaded modules
 * within the process, which is why they compare addresses and pick fresh names where a load has to
 * start from nothing. The last test covers the pure name handling: manifest names, file names and
 * type locations.
 */
#include "platform/runtime/exceptions.h"
#include "platform/runtime/members.h"
#include "platform/runtime/module_registration.h"
#include "platform/runtime/modules.h"
#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QFile>
#include <QObject>

namespace {

using formloom::test::FormloomTest;
using runtime::Module;
using runtime::Modules;

const QString PluginName = QStringLiteral("RuntimeTestModule");

// A module built into this test binary, as a library declares one.
class BuiltInProbe : public QObject {
    Q_OBJECT
};

// Runs on behalf of the registration object below; the types it adds belong to that module and are
// not found through the plug-in's Module.
void RegisterBuiltIn(runtime::ModuleRegistrar& registrar) {
    registrar.AddType<BuiltInProbe>(QStringLiteral("Runtime.Tests"), QStringLiteral("BuiltInProbe"));
}

// An object at namespace scope, so the module is announced without any test calling for it. It is
// registered with ".dll" and found without it.
const runtime::ModuleRegistration s_builtIn{"RuntimeBuiltInProbe.dll", &RegisterBuiltIn};

class ModulesTest : public FormloomTest {};

TEST_F(ModulesTest, LoadsPluginByNameAndCreatesItsTypes) {
    Module& module = Modules::Load(PluginName);
    EXPECT_EQ(module.Name(), PluginName);
    EXPECT_FALSE(module.IsBuiltIn());
    EXPECT_TRUE(module.FilePath().endsWith(QStringLiteral("/libRuntimeTestModule.so")))
        << module.FilePath().toStdString();
    // Loading again, also under the ".dll" form, gives the same module.
    EXPECT_EQ(&Modules::Load(PluginName + QStringLiteral(".DLL")), &module);
    EXPECT_EQ(Modules::Find(PluginName), &module);

    // The plug-in adds exactly one type, so a second entry would mean that types of another module
    // had leaked in.
    ASSERT_EQ(module.Types().size(), 1u);
    EXPECT_EQ(module.Types().front()->FullName(), QStringLiteral("Runtime.Tests.Probe"));
    std::unique_ptr<QObject> probe =
        Modules::CreateInstance(PluginName, QStringLiteral("Runtime.Tests.Probe"));
    ASSERT_TRUE(probe);
    // "probe" is the initial caption inside the plug-in. Its class is not visible to this file, so
    // its members are reached by name.
    EXPECT_EQ(runtime::Members::Read(probe.get(), u"Caption"), QVariant(QStringLiteral("probe")));
    QVariant twice;
    EXPECT_TRUE(runtime::Members::Invoke(probe.get(), u"Twice", {21}, &twice));
    EXPECT_EQ(twice, QVariant(42));

    // A module finds only its own types.
    EXPECT_FALSE(module.CreateInstance(QStringLiteral("Runtime.Tests.BuiltInProbe")));
    EXPECT_FALSE(module.CreateInstance(QStringLiteral("Runtime.Tests.Missing")));
}

TEST_F(ModulesTest, MissingModuleIsFileNotFound) {
    try {
        Modules::Load(QStringLiteral("NoSuchModule.dll"));
        FAIL() << "loaded a module that does not exist";
    } catch (const runtime::FileNotFoundException& e) {
        // The ".dll" is gone from the reported name, so callers see the module name and not the
        // text they passed in.
        EXPECT_EQ(e.FileName(), QStringLiteral("NoSuchModule"));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("NoSuchModule")));
    }
    // A failed load must leave no half-made entry behind for Find to return.
    EXPECT_EQ(Modules::Find(QStringLiteral("NoSuchModule")), nullptr);
    EXPECT_THROW(Modules::Load(QString()), runtime::FileNotFoundException);
}

TEST_F(ModulesTest, NeverLoadsFromTheWorkingFolder) {
    const QString plugin = Modules::Locate(PluginName);
    ASSERT_FALSE(plugin.isEmpty());
    // A copy of a working plug-in makes sure that the refusal comes from the folder and not from a
    // broken file. The new name matters too, since the original one may already be loaded.
    ASSERT_TRUE(QFile::copy(plugin, TempPath(QStringLiteral("libWorkingFolderOnly.so"))));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(TempPath()));
    EXPECT_TRUE(Modules::Locate(QStringLiteral("WorkingFolderOnly")).isEmpty());
    EXPECT_THROW(Modules::Load(QStringLiteral("WorkingFolderOnly")), runtime::FileNotFoundException);
    // The working folder belongs to the whole process. The checks in between are EXPECTs, which do
    // not leave the test early, so this line is reached even when one fails.
    QDir::setCurrent(before);
}

TEST_F(ModulesTest, LibraryWithoutRegistrationFunctionIsBadImage) {
    // The platform library sits beside the plug-ins but is no module.
    EXPECT_THROW(Modules::Load(QStringLiteral("platform")), runtime::BadImageFormatException);
    EXPECT_EQ(Modules::Find(QStringLiteral("platform")), nullptr);
}

TEST_F(ModulesTest, BuiltInModuleIsKnownWithoutAFile) {
    Module* module = Modules::Find(QStringLiteral("RuntimeBuiltInProbe"));
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->IsBuiltIn());
    // Load on a built-in module hands back the registered one and looks for no file.
    EXPECT_EQ(&Modules::Load(QStringLiteral("RuntimeBuiltInProbe")), module);
    EXPECT_TRUE(module->CreateInstance(QStringLiteral("Runtime.Tests.BuiltInProbe")));
    const auto loaded = Modules::Loaded();
    EXPECT_NE(std::find(loaded.begin(), loaded.end(), module), loaded.end());
}

TEST_F(ModulesTest, EmbeddedResourcesByManifestNameAndPath) {
    Module& module = Modules::Load(PluginName);
    EXPECT_EQ(module.ResourceNames(), QStringList({QStringLiteral("RuntimeTestModule.Readme.txt"),
                                                   QStringLiteral("RuntimeTestModule.Views.Wall.xaml")}));

    // Five spellings of one resource: the full manifest name, the name without the module prefix,
    // and paths with slash, backslash or a leading slash.
    for (const char16_t* name : {u"RuntimeTestModule.Views.Wall.xaml", u"Views.Wall.xaml", u"Views/Wall.xaml",
                                 u"Views\\Wall.xaml", u"/Views/Wall.xaml"}) {
        const std::optional<QByteArray> bytes = module.ReadResource(QStringView(name));
        ASSERT_TRUE(bytes) << QString::fromUtf16(name).toStdString();
        EXPECT_TRUE(bytes->startsWith("<Window"));
    }
    EXPECT_EQ(module.ResourcePath(u"Readme.txt"), QStringLiteral(":/modules/RuntimeTestModule/Readme.txt"));
    // Refused are an empty name, a wrong case, a bare file name without its folder, paths with
    // "..", and a folder.
    for (const char16_t* name :
         {u"", u"Views.Missing.xaml", u"runtimetestmodule.views.wall.xaml", u"Wall.xaml",
          u"Views/../Views/Wall.xaml", u"../RuntimeTestModule/Readme.txt", u"Views/"})
        EXPECT_FALSE(module.ReadResource(QStringView(name))) << QString::fromUtf16(name).toStdString();
}

TEST_F(ModulesTest, NamesAndLocations) {
    // Both kinds of separator turn into dots, while the underscores in the file name stay.
    EXPECT_EQ(Module::ManifestName(u"Korvane.Dialogs", u"Views\\Wall/Wall_3_1.xaml"),
              QStringLiteral("Korvane.Dialogs.Views.Wall.Wall_3_1.xaml"));
    // The ".dll" is dropped first, then two candidates are built in this order, the second with a
    // "D" before ".so".
    EXPECT_EQ(Modules::FileNames(u"Formbridge.dll"),
              QStringList({QStringLiteral("libFormbridge.so"), QStringLiteral("libFormbridgeD.so")}));
    EXPECT_TRUE(Modules::FileNames(u" ").isEmpty());

    // The text is split at "!"; the dots after it remain part of the type name.
    const auto location = runtime::TypeLocation::Parse(u"Formbridge!NativeDataMarshallers.IntListMarshaller");
    ASSERT_TRUE(location);
    EXPECT_EQ(location->module, QStringLiteral("Formbridge"));
    EXPECT_EQ(location->typeName, QStringLiteral("NativeDataMarshallers.IntListMarshaller"));
    // Both sides of the "!" have to be present and non-empty, otherwise the result is empty.
    for (const char16_t* bad : {u"", u"Formbridge", u"!Type", u"Formbridge!"})
        EXPECT_FALSE(runtime::TypeLocation::Parse(QStringView(bad))) << QString::fromUtf16(bad).toStdString();

    // Absolute folders keep the search independent of the current working folder.
    for (const QString& folder : Modules::SearchFolders())
        EXPECT_TRUE(QDir::isAbsolutePath(folder)) << folder.toStdString();
}

} // namespace

#include "modules_test.moc"
