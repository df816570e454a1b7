#pragma once

#include "engine/windows/wpf_control_init_object.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/event.h"

#include <QString>

namespace KorvaneWpfControls {

// How an entry separates others instead of being one.
enum class SeparatorTypeEnum : int { None = 0, SingleLine = 1, DoubleLine = 2 };

// The root of every entry of the framework's lists and combo boxes: an id (colour number, pen, resource
// number ...), selection and enabled state, a height and a separator kind. A notifying property that is
// set to its current value does nothing; otherwise it raises PropertyChanged with its name and then runs
// the visual-change step, which redraws owner-drawn entries.
class FORMLOOM_EXPORT KorvaneItemsControlItemBase {
public:
    KorvaneItemsControlItemBase() = default;
    explicit KorvaneItemsControlItemBase(int id) : m_id(id) {}
    virtual ~KorvaneItemsControlItemBase();
    KorvaneItemsControlItemBase(const KorvaneItemsControlItemBase&) = delete;
    KorvaneItemsControlItemBase& operator=(const KorvaneItemsControlItemBase&) = delete;

    // The entry's number.
    int ID() const { return m_id; }
    void SetID(int id);
    // Background colour id handed to pattern and hatching drawing; -1 for none.
    int BckGColorID() const { return m_backgroundColorId; }
    void SetBckGColorID(int id);
    bool IsSelected() const { return m_selected; }
    void SetIsSelected(bool selected);
    // Disabled entries cannot be chosen, neither by the pointer nor by the keys.
    bool IsEnabled() const { return m_enabled; }
    void SetIsEnabled(bool enabled);
    // Row height in pixels; 0 keeps the natural height.
    int Height() const { return m_height; }
    void SetHeight(int height);
    SeparatorTypeEnum SeparatorType() const { return m_separator; }
    void SetSeparatorType(SeparatorTypeEnum type);
    bool IsSeparator() const { return m_separator != SeparatorTypeEnum::None; }

    // The key of the data template that shows the entry; empty for the default presentation.
    virtual QString GetDataTemplateName() const;
    // Runs after every notifying change; owner-drawn entries redraw.
    virtual void onVisualAspectsChanged();
    // The entry as text: the decimal id unless a subclass has a text.
    virtual QString ToString() const;
    // Takes the document context the entry draws with; a null context is ignored.
    virtual void SetInitObject(const WpfControlInitObjectPtr& initObject);

    // Raised with the property's name after a notifying property changed.
    ui::Event<const QString&> PropertyChanged;

protected:
    // Raises PropertyChanged and then the visual step; for setters of subclasses.
    void NotifyChanged(const QString& property);
    // Sets `field` to `value` and notifies unless it had that value already.
    template <class T> bool SetNotifying(T& field, const T& value, const char* property) {
        if (field == value)
            return false;
        field = value;
        NotifyChanged(QString::fromLatin1(property));
        return true;
    }

private:
    int m_id = 0;
    int m_backgroundColorId = -1;
    bool m_selected = false;
    bool m_enabled = true;
    int m_height = 0;
    SeparatorTypeEnum m_separator = SeparatorTypeEnum::None;
};

} // namespace KorvaneWpfControls
