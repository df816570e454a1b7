#include "engine/dialogs/loosely_coupled_caller.h"

#include "engine/startup/korvane_process_state.h"

#include "platform/runtime/exception_chain.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/members.h"
#include "platform/runtime/modules.h"
#include "platform/win/message_box.h"

#include <QDebug>
#include <QFileInfo>

#include <dlfcn.h>

#include <iostream>

namespace {

const QString DllSuffix = QStringLiteral(".dll");
const QChar Backslash = QLatin1Char('\\');

// Errors of late-bound calls are shown to the user, as the host shows its messages: a message box owned by
// the host main window.
void ReportError(const QString& text) {
    const std::wstring message = text.toStdWString();
    win::MessageBoxW(KorvaneProcessState::MainWindow(), message.c_str(), L"Formloom",
                     win::MB_OK | win::MB_ICONERROR);
}

// A message for the user from whatever a late-bound call threw.
QString MessageOf(const std::exception& error) {
    if (const auto* ours = dynamic_cast<const runtime::Exception*>(&error))
        return ours->Message();
    return QString::fromUtf8(error.what());
}

const int s_anchor = 0; // an address inside Formloom, to find its file

} // namespace

struct LooselyCoupledCaller::Private {
    const runtime::TypeInfo* m_pLooselyCoupledType = nullptr; // the type found in the loaded module
    std::unique_ptr<QObject> m_pCreatedInstance;              // the instance created by the constructor
    QVariant m_pResultOfMethodCall;                           // the result of the last CallMethod, Set or Get
};

LooselyCoupledCaller::LooselyCoupledCaller() : d(std::make_unique<Private>()) {}

LooselyCoupledCaller::LooselyCoupledCaller(const QString& assemblyName, const QString& className)
    : d(std::make_unique<Private>()) {
    const QString path = FindAssemblyFullPathFromBaseName(assemblyName);
    try {
        if (!QFileInfo::exists(NativePath(path)) &&
            !runtime::Modules::Find(runtime::Modules::NormalizedName(assemblyName)))
            throw runtime::FileNotFoundException(
                QStringLiteral("Could not load file or assembly '%1'.").arg(assemblyName), path);
        runtime::Module& module = runtime::Modules::Load(runtime::Modules::NormalizedName(assemblyName));
        if (className.isEmpty())
            return;
        d->m_pLooselyCoupledType = module.FindType(className);
        if (!d->m_pLooselyCoupledType) {
            qWarning().noquote() << QStringLiteral("LooselyCoupledCaller couldn't load {0} from {1}")
                                        .replace(QLatin1String("{0}"), className)
                                        .replace(QLatin1String("{1}"), path);
            return;
        }
        d->m_pCreatedInstance = module.CreateInstance(className);
    } catch (const runtime::FileNotFoundException& error) {
        // A module that is not installed is an expected case: the caller simply gets nothing.
        qDebug().noquote() << error.Message();
        d->m_pLooselyCoupledType = nullptr;
        d->m_pCreatedInstance.reset();
    } catch (const std::exception& error) {
        std::cerr << qPrintable(QStringLiteral("LooselyCoupledCaller - Assembly:") + path +
                                QStringLiteral(", TypeName: ") + className + QStringLiteral("/") +
                                (d->m_pLooselyCoupledType ? d->m_pLooselyCoupledType->FullName() : QString()))
                  << '\n';
        runtime::IterateExceptions(error, [](const runtime::ExceptionLevel& level) {
            std::cerr << std::string(size_t(level.depth) * 2, ' ') << qPrintable(level.typeName) << ": "
                      << qPrintable(level.message) << '\n';
        });
        throw;
    }
}

LooselyCoupledCaller::~LooselyCoupledCaller() = default;

QObject* LooselyCoupledCaller::GetInstanceCreated() const {
    return d->m_pCreatedInstance.get();
}

std::unique_ptr<QObject> LooselyCoupledCaller::TakeInstanceCreated() {
    return std::move(d->m_pCreatedInstance);
}

bool LooselyCoupledCaller::CallMethod(const QString& methodName, const QVariantList& arguments) {
    if (!d->m_pLooselyCoupledType || !d->m_pCreatedInstance)
        return false;
    d->m_pResultOfMethodCall = QVariant();
    try {
        if (!runtime::Members::Invoke(d->m_pCreatedInstance.get(), methodName, arguments,
                                      &d->m_pResultOfMethodCall))
            throw runtime::MissingMemberException(QStringLiteral("Method '%1' not found.").arg(methodName));
    } catch (const std::exception& error) {
        ReportError(MessageOf(error));
        return false;
    }
    return true;
}

QVariant LooselyCoupledCaller::GetResult() const {
    return d->m_pResultOfMethodCall;
}

bool LooselyCoupledCaller::Set(const QString& propertyName, const QVariant& value) {
    d->m_pResultOfMethodCall = QVariant();
    try {
        if (!d->m_pCreatedInstance ||
            !runtime::Members::Write(d->m_pCreatedInstance.get(), propertyName, value))
            throw runtime::MissingMemberException(
                QStringLiteral("Property '%1' not found.").arg(propertyName));
    } catch (const std::exception& error) {
        ReportError(MessageOf(error));
        return false;
    }
    return true;
}

QVariant LooselyCoupledCaller::Get(const QString& propertyName) {
    d->m_pResultOfMethodCall = QVariant();
    try {
        const std::optional<QVariant> value =
            d->m_pCreatedInstance ? runtime::Members::Read(d->m_pCreatedInstance.get(), propertyName)
                                  : std::nullopt;
        if (!value)
            throw runtime::MissingMemberException(
                QStringLiteral("Property '%1' not found.").arg(propertyName));
        d->m_pResultOfMethodCall = *value;
    } catch (const std::exception& error) {
        ReportError(MessageOf(error));
        return {};
    }
    return d->m_pResultOfMethodCall;
}

bool LooselyCoupledCaller::SafeCall(LooselyCoupledCaller* caller, const QString& methodName,
                                    const QVariantList& arguments) {
    return caller && caller->CallMethod(methodName, arguments);
}

QString LooselyCoupledCaller::getFullPathForDll(const QString& folder, const QString& name) {
    QString path = folder + Backslash + name;
    if (!name.endsWith(DllSuffix, Qt::CaseInsensitive))
        path += DllSuffix;
    return path;
}

QString LooselyCoupledCaller::FindAssemblyFullPathFromBaseName(const QString& folder, const QString& name) {
    QString path = getFullPathForDll(folder, name);
    if (QFileInfo::exists(NativePath(path)))
        return path;
    // The debug build of a module carries a "D" after its base name, in the same folder.
    const qsizetype slash = path.lastIndexOf(Backslash);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const QString withoutExtension = dot > slash ? path.left(dot) : path;
    return QStringLiteral("%1D.dll").arg(withoutExtension);
}

QString LooselyCoupledCaller::FindAssemblyFullPathFromBaseName(const QString& name) {
    return FindAssemblyFullPathFromBaseName(FormloomFolder(), name);
}

QString LooselyCoupledCaller::NativePath(const QString& modulePath) {
    const qsizetype slash = modulePath.lastIndexOf(Backslash);
    const QString folder = slash < 0 ? QString() : modulePath.left(slash);
    const QString file = slash < 0 ? modulePath : modulePath.mid(slash + 1);
    const QString native = runtime::Modules::FileNames(file).value(0);
    return folder.isEmpty() ? native : folder + QLatin1Char('/') + native;
}

QString LooselyCoupledCaller::FormloomFolder() {
    Dl_info info{};
    if (dladdr(&s_anchor, &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return {};
}
