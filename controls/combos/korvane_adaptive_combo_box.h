#pragma once

#include "include/formloom/formloom_export.h"
#include "services/persistence/i_korvane_persistent_control.h"
#include "services/persistence/korvane_persistence_attribute.h"

#include "platform/ui/framework_element.h"

#include <QComboBox>
#include <QVariant>

#include <memory>
#include <optional>

namespace ui {
class DependencyObject;
}

namespace KorvaneWpfControls {

// An editable combo box whose drop-down the user extends by typing a value and pressing Enter, and shrinks
// with the delete button every entry shows. It holds texts, integers or real numbers within limits, and is
// stored with the window's control states. It has no legacy counterpart.
class FORMLOOM_EXPORT KorvaneAdaptiveComboBox : public QComboBox,
                                                public ui::FrameworkElement,
                                                public WpfGuiPersistence::IKorvanePersistentControl {
    Q_OBJECT
    KORVANE_PERSISTENCE("Items", "QStringList")
public:
    enum class KorvaneAdaptiveComboBox_Type { TextType = 0, IntType = 1, DoubleType = 2 };
    Q_ENUM(KorvaneAdaptiveComboBox_Type)

    // One entry: its text and, for a real number read with the dimension factor, its value.
    struct AdaptiveComboDataItem {
        QString Text;
        std::optional<double> DoubleValue;
        KorvaneAdaptiveComboBox* ParentCombo = nullptr;
        QString ToString() const { return Text; }
    };

    // Marks a button of an entry template as the entry's delete button.
    static const ui::Property<bool> ComboButtonProperty;
    static bool GetComboButton(const ui::DependencyObject* element);
    static void SetComboButton(ui::DependencyObject* element, bool value);

    // Width of an entry's delete button and the entry text's margins.
    static constexpr int DeleteButtonWidth = 28;
    static constexpr int EntryMargin = 4;

    explicit KorvaneAdaptiveComboBox(QWidget* parent = nullptr);
    ~KorvaneAdaptiveComboBox() override;

    // Appends an entry; nothing for an empty name or one that is there already (exact comparison). The value
    // is kept only for real numbers read with the dimension factor.
    void AddItem(const QString& name, const QVariant& value = QVariant());
    // Removes the first entry with this text; false when there is none.
    bool RemoveItem(const QString& name);
    bool RemoveItemAt(int index);
    const AdaptiveComboDataItem* EntryAt(int index) const;

    void SetComboBoxType(KorvaneAdaptiveComboBox_Type type);
    KorvaneAdaptiveComboBox_Type GetComboBoxType() const;
    // Keeps the old range unless min < max.
    bool SetMinMax(double minimum, double maximum);
    double GetMin() const;
    double GetMax() const;
    void SetMaxStringLength(int length);
    int GetMaxStringLength() const;
    void SetIgnoreDimFactor(bool ignore);
    bool GetIgnoreDimFactor() const;
    // Kept for callers; the combo itself does not use it.
    void SetFormatString(const QString& format);
    QString GetFormatString() const;

    // Whether `text` is a valid entry; `outOfRange` tells a value beyond the limits or a too long text.
    bool IsCorrectValue_ConvertString(const QString& text, bool& outOfRange, int& intValue,
                                      double& doubleValue) const;

    bool OnLoadFromStorage(const QString& propertyUid, const QVariant& value) override;
    QVariant OnSaveToStorage(const QString& propertyUid) override;
    // Replaces the entries by the stored ones; nothing when none were stored.
    void LoadDataAfterInit();

    // The delete button's area within an entry's row.
    static QRect DeleteButtonRect(const QRect& row);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnLoaded() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
