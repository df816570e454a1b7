// The objects the framework publishes with the host's interface manager: each under its documented id,
// and each obtainable, since the host finds them by nothing but that id.
#include "include/formloom/focus_distributor.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/palette_key_registration.h"
#include "include/formloom/uni_data_view_control_accessor.h"
#include "include/formloom/wpf_dialog_factory.h"
#include "include/tevkor/wpf_toolbar.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QString>

#include <functional>

namespace {

// Gives lower-case, zero-padded hex in groups of 8-4-4-4-12 digits, without braces. The documented
// ids are compared as text, so they must be written the same way.
QString Text(const GUID& id) {
    QString text = QString::asprintf("%08x-%04x-%04x-", id.Data1, id.Data2, id.Data3);
    for (int i = 0; i < 8; ++i) {
        // The dash falls after the first two bytes of Data4: b2 93 a2 84 70 b6 1d 8a becomes
        // b293-a28470b61d8a.
        if (i == 2)
            text += QLatin1Char('-');
        text += QString::asprintf("%02x", id.Data4[i]);
    }
    return text;
}

// The id is held by reference and the entries are filled by plain brace initialisation, which
// keeps even a temporary id alive as long as the array. A constructor taking the id would lose
// that.
struct Published {
    const char* name;
    const GUID& id;
    const char* documented;
    std::function<bool()> obtain; // creates and releases one instance
};

// Wraps the compile-time id type in a plain callable, so that objects of unrelated interfaces fit
// into one table. Creation is tried only if the id is valid, and the shared pointer made for the
// check is released as soon as it has been tested.
template <class OBJID> std::function<bool()> Obtain() {
    return [] { return VQ_InterfaceManager::IsValid<OBJID>() && VQ_InterfaceManager::CreateShared<OBJID>(); };
}

class PublishedObjectsTest : public formloom::test::FormloomTest {};

TEST_F(PublishedObjectsTest, EachObjectHasItsDocumentedIdAndCanBeObtained) {
    // Comes first, because the objects can be obtained only from a framework that has been
    // started.
    formloom::test::StartedFramework();
    const Published objects[] = {
        {"KorvaneWinDialogs", OBJID_KorvaneWinDialogs::uuid(), "a2cb2172-7e29-4a2f-b293-a28470b61d8a",
         Obtain<OBJID_KorvaneWinDialogs>()},
        {"WpfDialogFactory", OBJID_WpfDialogFactory::uuid(), "4b1682d8-3aeb-498b-be2c-211b508a8369",
         Obtain<OBJID_WpfDialogFactory>()},
        {"WpfToolbar", OBJID_WpfToolbar::uuid(), "0629f459-b0c8-468c-b29b-524cd62955e8",
         Obtain<OBJID_WpfToolbar>()},
        {"WpfTopCoreToolbar", OBJID_WpfTopCoreToolbar::uuid(), "9d3408f7-912e-4367-b82d-c9244ce6fb46",
         Obtain<OBJID_WpfTopCoreToolbar>()},
        {"WpfUniDataToolbar", OBJID_WpfUniDataToolbar::uuid(), "bad2b0c9-aa54-4d78-aa85-0d385c1b8ca1",
         Obtain<OBJID_WpfUniDataToolbar>()},
        {"WpfAssistantToolbar", OBJID_WpfAssistantToolbar::uuid(), "2c2b7c25-78af-4eec-a2ad-6ea6f4bf5fb4",
         Obtain<OBJID_WpfAssistantToolbar>()},
        {"PaletteKeyRegistration", OBJID_PaletteKeyRegistration::uuid(),
         "bce43963-75f3-4d6a-a4ca-dcd74192a90c", Obtain<OBJID_PaletteKeyRegistration>()},
        {"FocusDistributor", OBJID_FocusDistributor::uuid(), "823b0968-1c19-47ca-97df-209b8f371e59",
         Obtain<OBJID_FocusDistributor>()},
        {"UniDataViewControlAccessor", OBJID_UniDataViewControlAccessor::uuid(),
         "9650fe40-bd2c-406c-87cb-66ca726da9b2", Obtain<OBJID_UniDataViewControlAccessor>()},
    };
    // The checks are EXPECTs labelled with the name, so one bad entry does not hide the others.
    for (const Published& object : objects) {
        EXPECT_EQ(Text(object.id), QLatin1String(object.documented)) << object.name;
        EXPECT_TRUE(object.obtain()) << object.name;
    }
}

} // namespace
