#pragma once

#include "controls/combos/korvane_by_layer_combo_box.h"

#include <vector>

namespace KorvaneWpfControls {

// Colour numbers of a colour table of MaxColors colours, each entry drawn as the host's colour.
class FORMLOOM_EXPORT KorvaneColorComboBox : public KorvaneByLayerComboBox {
    Q_OBJECT
public:
    static constexpr int MAX_COLOR_RGB = 0;
    static constexpr int MAX_COLOR_257 = 257;
    static constexpr int MAX_COLOR_256 = 256;
    static constexpr int MAX_COLOR_255 = 255;
    static constexpr int MAX_COLOR_254 = 254;
    static constexpr int MAX_COLOR_30 = 30;
    static constexpr int MAX_COLOR_2X15 = 15;
    static constexpr int MAX_COLOR_9 = 9;

    // The size of the colour table; a change refills the entries. 0 becomes 255 when the combo loads.
    static const ui::Property<int> MaxColorsProperty;

    explicit KorvaneColorComboBox(QWidget* parent = nullptr);

    // The colour numbers a table of `maxColors` colours lists, in list order.
    static std::vector<int> GetIDsList(int maxColors);

    int MaxColors() const { return GetValue(MaxColorsProperty); }
    void SetMaxColors(int maxColors) { SetValue(MaxColorsProperty, maxColors); }

    QString GetSpecialUpperTemplateName() const override;
    QString GetText() const override;
    void accept(ITevMaskeWpfVisitor& visitor) override;
    std::optional<double> GetItemValue(std::uint32_t valueType) const override;
    std::unique_ptr<KorvaneItemsControlItemBase> CreateItem(int id) override;
    int ActionRecordIndex(int itemIndex) const override;
    KorWEN_TypeItem ActionRecordType() const override;

protected:
    void OnLoaded() override;

private:
    void OnMaxColorsChanged(const int& oldValue, const int& newValue);
    void Fill();

    bool m_loadedOnce = false;
};

} // namespace KorvaneWpfControls
