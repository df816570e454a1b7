/*
 * Decides, without touching a window, where a setting's file lies and which stored values reach
 * which controls. At load the store calls IsPlacementValid and Merge on a file it could read, then
 * Prune and LoadIntoControls; at save it calls TakeFromControls. Merge supplies the live control
 * and declared type that the later steps test, so it has to come before Prune.
 */
#include "services/persistence/persistence_rules.h"
#include "services/persistence/i_korvane_persistent_control.h"
#include "services/persistence/window_setting_xml.h"

#include <algorithm>
#include <cmath>

namespace WpfGuiPersistence {

namespace {

// Judges one piece between backslashes. A colon would allow a drive or stream name, and ".." would
// climb out of the subfolder.
bool IsSafePart(QStringView part) {
    if (part.isEmpty() || part == u"." || part == u"..")
        return false;
    return std::none_of(part.begin(), part.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char(':') || c.unicode() < 0x20 || c.unicode() == 0x7F;
    });
}

// NaN and infinity fail the first test; the limit applies to negative coordinates as well, through
// fabs.
bool IsUsable(double coordinate) {
    return std::isfinite(coordinate) && std::fabs(coordinate) <= WindowSettingXml::MaxCoordinate;
}

IKorvanePersistentControl* PersistentControl(const ControlSetting& control) {
    return dynamic_cast<IKorvanePersistentControl*>(control.controlInstance.data());
}

PropertySetting* FindProperty(ControlSetting& control, const QString& propertyUid) {
    for (PropertySetting& p : control.PropertySettings) {
        if (p.PropertyUid == propertyUid)
            return &p;
    }
    return nullptr;
}

// The type must match exactly and nothing is converted: an int 5 is not accepted for a property
// declared as double.
bool IsOfType(const QVariant& value, QMetaType type) {
    return value.isValid() && !value.isNull() && type.isValid() && value.metaType() == type;
}

} // namespace

bool PersistenceRules::IsSafeContainerUid(const QString& containerUid) {
    // "Main\Left" has two good parts and passes; "Main\..\Left", "\Main" and "Main\" each hold a
    // bad one and fail.
    const auto parts = QStringView(containerUid).split(QLatin1Char('\\'));
    return !containerUid.isEmpty() && std::all_of(parts.begin(), parts.end(), IsSafePart);
}

QString PersistenceRules::FilePath(const QString& root, const QString& subfolder,
                                   const QString& containerUid) {
    if (root.isEmpty() || !IsSafeContainerUid(containerUid))
        return {};
    // The root must bring its own trailing backslash: "D:\Data\" with "GuiPersistence" and "Main"
    // gives "D:\Data\GuiPersistence\Main.xml". The single arg() call fills all places at once, so
    // a "%1" inside an id stays literal.
    return QStringLiteral("%1%2\\%3.xml").arg(root, subfolder, containerUid);
}

bool PersistenceRules::IsPlacementValid(const WindowSetting& stored, double currentDpi) {
    // The DPI must match exactly: a file saved at another DPI keeps its control states but not its place.
    return IsUsable(stored.Left) && IsUsable(stored.Top) && IsUsable(stored.Width) &&
           IsUsable(stored.Height) && stored.Dpi == currentDpi;
}

void PersistenceRules::Merge(WindowSetting& stored, WindowSetting&& loading) {
    for (ControlSetting& live : loading.ControlSettings) {
        // Also finds entries appended earlier in this loop, so when two live controls share an id
        // the later one takes over the entry.
        ControlSetting* entry = stored.FindControl(live.ControlUid);
        if (!entry) {
            stored.ControlSettings.push_back(std::move(live));
            continue;
        }
        entry->controlInstance = live.controlInstance;
        // Stored values are left alone. If the file has "Width" = 200 and the class declares
        // "Width" and "Sort", Width keeps 200 and gains its type, while Sort is added without a
        // value and first gets one at save.
        for (PropertySetting& declared : live.PropertySettings) {
            if (PropertySetting* p = FindProperty(*entry, declared.PropertyUid))
                p->PropertyDataTypeInControlClass = declared.PropertyDataTypeInControlClass;
            else
                entry->PropertySettings.push_back(std::move(declared));
        }
    }
}

void PersistenceRules::Prune(WindowSetting& setting) {
    bool removed = true;
    // Dropping properties can leave a control with none, and only the next pass removes that
    // control. What goes here is also missing from the next file written, including the values of
    // controls that did not appear during loading.
    while (removed) {
        removed = false;
        auto& controls = setting.ControlSettings;
        const auto before = controls.size();
        controls.erase(std::remove_if(controls.begin(), controls.end(),
                                      [](const ControlSetting& c) {
                                          return !c.controlInstance || c.PropertySettings.empty();
                                      }),
                       controls.end());
        removed = controls.size() != before;
        for (ControlSetting& c : controls) {
            auto& props = c.PropertySettings;
            const auto count = props.size();
            props.erase(std::remove_if(props.begin(), props.end(),
                                       [](const PropertySetting& p) {
                                           return !p.PropertyDataTypeInControlClass.isValid();
                                       }),
                        props.end());
            removed = removed || props.size() != count;
        }
    }
}

void PersistenceRules::LoadIntoControls(const WindowSetting& setting) {
    for (const ControlSetting& c : setting.ControlSettings) {
        for (const PropertySetting& p : c.PropertySettings) {
            // The control may be deleted by an earlier hand-over; ask again for every value.
            IKorvanePersistentControl* control = PersistentControl(c);
            // A property without a stored value fails the type test, so the control keeps its own
            // default.
            if (control && IsOfType(p.PropertyValue, p.PropertyDataTypeInControlClass))
                control->OnLoadFromStorage(p.PropertyUid, p.PropertyValue);
        }
    }
}

void PersistenceRules::TakeFromControls(WindowSetting& setting) {
    for (ControlSetting& c : setting.ControlSettings) {
        for (PropertySetting& p : c.PropertySettings) {
            IKorvanePersistentControl* control = PersistentControl(c);
            // The control is gone, so its remaining properties keep their stored values and are
            // still written.
            if (!control)
                break;
            QVariant value = control->OnSaveToStorage(p.PropertyUid);
            if (IsOfType(value, p.PropertyDataTypeInControlClass))
                p.PropertyValue = std::move(value);
        }
    }
}

} // namespace WpfGuiPersistence
