// Filling the adaptive list: the drawn attribute lists, symbols, fonts, folders and drawing files.

#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/point_symbol_name.h"
#include "controls/combos/symbol_block_reader.h"
#include "controls/lists/adaptive_list_block.h"
#include "controls/lists/adaptive_list_rules.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/lists/korvane_adaptive_list_box_private.h"
#include "controls/lists/korvane_items_control_color_item.h"
#include "controls/lists/korvane_items_control_document_item.h"
#include "controls/lists/korvane_items_control_filling_item.h"
#include "controls/lists/korvane_items_control_folder_item.h"
#include "controls/lists/korvane_items_control_font_item.h"
#include "controls/lists/korvane_items_control_hatching_item.h"
#include "controls/lists/korvane_items_control_line_thickness_item.h"
#include "controls/lists/korvane_items_control_line_type_item.h"
#include "controls/lists/korvane_items_control_pattern_item.h"
#include "controls/lists/korvane_items_control_rgb_filling_item.h"
#include "controls/lists/korvane_items_control_symbol_item.h"
#include "engine/startup/korvane_process_state.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/forwarders/font_items_selector.h"
#include "legacy/forwarders/font_selector_control_logic_forwarder.h"
#include "legacy/forwarders/wpf_combo_forwarder.h"
#include "legacy/forwarders/zuvadu_vadovezer_binder.h"
#include "services/localization/localize_extension.h"

#include "include/tevkor/array_data.h"
#include "include/tevkor/design_resources.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/resource_drawing.h"
#include "include/tevkor/resource_objects.h"
#include "include/tevkor/symbol_controls.h"
#include "platform/win/native_path.h"

#include <QFileInfo>
#include <QImage>

#include <array>

namespace KorvaneWpfControls {

namespace {

using Item = std::unique_ptr<KorvaneItemsControlItemBase>;
using Type = KorvaneAdaptiveListBox::ListBoxTypeEnum;

constexpr int LastFilling = 255;
constexpr int SymbolNameCapacity = 40;
constexpr unsigned NoSymbolTextId = 1300842;
// A font record with this range lists the numbered fonts 1 to 20.
constexpr double NumberedFontsMinimum = 1.0;
constexpr double NumberedFontsMaximum = 20.0;
constexpr int NumberedFonts = 20;
// The state text of a referenced drawing file.
constexpr quint32 ReferenceDocumentTextId = 1701328;
// How a filling entry shows its texture: shown, or collapsed.
constexpr bool TextureShown = true;

// Entry ids of a record are decimal integers; anything else is no entry.
std::optional<int> EntryId(const QString& text) {
    // toInt returns 0 on failure, so the flag is what separates a real "0" from text such as
    // "abc". Blanks around the number are accepted.
    bool ok = false;
    const int id = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

// The document named by the array data wins over the fallback. The pointer is cast unchecked, so
// it must be null or point to an ArrayData.
int DocumentOfArrayData(void* arrayData, int fallback) {
    const auto* data = static_cast<const ArrayData*>(arrayData);
    if (data && data->getKorvnDocumentResource())
        return data->getKorvnDocumentResource()->getDocumentID();
    return fallback;
}

// The picture of a texture as one colour for the entry's texture rectangle; nothing when the name is no
// readable local image.
std::optional<QColor> TextureColour(const std::wstring& name) {
    if (name.empty())
        return std::nullopt;
    const QString path = win::NativePath(QString::fromStdWString(name));
    const QFileInfo info(path);
    // Rejects directories as well as missing files before an image load is tried.
    if (!info.isFile())
        return std::nullopt;
    QImage image;
    if (!image.load(path) || image.isNull())
        return std::nullopt;
    // Smooth scaling down to one pixel blends the whole picture into one colour, where a fast
    // scaling would pick a single sample.
    return image.scaled(1, 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).pixelColor(0, 0);
}

// The font list as the host's font logic fills it.
class FontListSelector : public NativeCallForwarders::IFontItemsSelector {
public:
    // Holds a plain reference, so the list must outlive the selector. PopulateIconList keeps the
    // selector in the list's own data.
    explicit FontListSelector(KorvaneAdaptiveListBox& list) : m_list(list) {}
    int FontItemCount() const override { return m_list.ItemCount(); }
    int SelectedFontItem() const override { return m_list.SelectedIndex(); }
    // Reads the selection back instead of returning the argument, so the font logic learns which
    // row is really selected.
    int SelectFontItem(int index) override {
        m_list.SetSelectedIndex(index);
        return m_list.SelectedIndex();
    }
    int FontItemId(int index) const override {
        const KorvaneItemsControlItemBase* item = m_list.ItemAt(index);
        return item ? item->ID() : 0;
    }
    void SetFontItemId(int index, int id) override {
        if (KorvaneItemsControlItemBase* item = m_list.ItemAt(index))
            item->SetID(id);
    }
    QString FontItemText(int index) const override {
        const auto* font = dynamic_cast<const KorvaneItemsControlFontItem*>(m_list.ItemAt(index));
        return font ? font->Text : QString();
    }
    // Returns the row reported by the item model; a negative index appends. The entry starts with
    // id 0, and SetFontItemId gives it another one later.
    int InsertFontItem(int index, const QString& text, int separatorKind, bool enabled) override {
        auto item = std::make_unique<KorvaneItemsControlFontItem>(0);
        item->Text = text;
        // The kind is clamped before the cast so that it stays between 0 and 2: 7 becomes 2 and -1
        // becomes 0.
        item->SetSeparatorType(SeparatorTypeEnum(std::clamp(separatorKind, 0, 2)));
        item->SetIsEnabled(enabled);
        if (m_list.ItemHeight() > 0)
            item->SetHeight(m_list.ItemHeight());
        return index < 0 ? m_list.ItemModel().Append(std::move(item))
                         : m_list.ItemModel().Insert(index, std::move(item));
    }
    void SetFontItemIcon(int index, int iconId, bool enabled) override {
        // The cast yields null for a missing row or an entry of another class, and the call then
        // has no effect.
        if (auto* font = dynamic_cast<KorvaneItemsControlFontItem*>(m_list.ItemAt(index))) {
            font->IconID = iconId;
            font->IsIconEnabled = enabled;
        }
    }
    void ClearFontItems() override { m_list.SetItems({}); }
    void SetFontToolTip(const QString& text) override { m_list.setToolTip(text); }

private:
    KorvaneAdaptiveListBox& m_list;
};

} // namespace

bool KorvaneAdaptiveListBox::IsSurfaceFilterActive() const {
    // The order of the tests matters: the host's binder is asked last, and only when the host
    // runs. A list of another type, or one without textures, never reaches it.
    return ListBoxType() == ListBoxTypeEnum::Filling && GetValue(FillingWithTextureProperty) &&
           KorvaneProcessState::IsKorvaneRunning() &&
           CZuvaduVadovezerBinder::instance().Hostcore_dbox_is_active_surface_filter(
               CTevMaskeWpfWindow::GetAblaufNum(this));
}

// Most branches collect their entries in a local vector, which replaces the list in one step at
// the end. A branch that returns early leaves the current entries alone, except for the font
// branch, which can fill the list through the font logic.
void KorvaneAdaptiveListBox::PopulateIconList(const void* data, std::size_t size) {
    const std::optional<AdaptiveListBlock> block = AdaptiveListBlock::Read(data, size);
    // An unreadable block and a block without entries both give 0 here. Branches that must tell
    // them apart test the block itself.
    const int n = block ? int(block->entries.size()) : 0;
    const bool hostRuns = KorvaneProcessState::IsKorvaneRunning();
    // One immutable init object is shared by all entries built in this call.
    const auto init = std::make_shared<const WpfControlInitObject>(d->documentId, d->stw, nullptr);
    std::vector<Item> items;
    // Applies the list's item height when one is set and then takes ownership. The height must be
    // set before the move, because the pointer is empty afterwards.
    const auto add = [&](Item item) {
        if (d->itemHeight > 0)
            item->SetHeight(d->itemHeight);
        items.push_back(std::move(item));
    };
    const auto resourceIds = [&](int kind) {
        return NativeCallForwarders::WpfComboForwarder::GetComboListFromResourses(kind, d->documentId);
    };
    using Forwarder = NativeCallForwarders::WpfComboForwarder;

    switch (ListBoxType()) {
    case ListBoxTypeEnum::Color: {
        const int colours = GetValue(NumberOfItemsProperty);
        for (int id : KorvaneColorComboBox::GetIDsList(colours)) {
            auto item = std::make_unique<KorvaneItemsControlColorItem>(id);
            item->SetMaxColors(colours);
            add(std::move(item));
        }
        break;
    }
    case ListBoxTypeEnum::Filling: {
        const bool texture = hostRuns && GetValue(FillingWithTextureProperty);
        const bool filter = texture && IsSurfaceFilterActive();
        // Surfaces are looked up in the document of the array data, which can differ from the
        // list's own document.
        const int document = DocumentOfArrayData(d->arrayData, d->documentId);
        const bool hasSurfaces = d->arrayData && GetSurfaceResources(document);
        // Turns the one-based season into an index of the texture array: 1 becomes 0. The clamp
        // keeps values outside the range, such as 0, from reading past the array.
        const int season = std::clamp(get_ani_season() - 1, 0, ResSurfaceDefinition::Seasons - 1);
        for (int id = GetValue(FillingWithZeroProperty) ? 0 : 1; id <= LastFilling; ++id) {
            auto item = std::make_unique<KorvaneItemsControlFillingItem>(id);
            item->SetShowTextureColor(!TextureShown);
            bool shown = false;
            ResSurfaceDefinition surface;
            // The definition is asked for only when textures are on and array data is present.
            // Otherwise the entry stays a plain filling without a texture rectangle.
            if (texture && d->arrayData && GetSurfaceDefinitionFromID(document, id, surface)) {
                const std::wstring& name = surface.textures[std::size_t(season)];
                // A default surface without a texture name does not count as shown. A surface that
                // is not default goes on even with an empty name and then takes one of the
                // fallbacks below.
                if (!name.empty() || !surface.isDefault) {
                    // Every way a texture can fail takes the fallback: no picture, no file, no image.
                    if (const std::optional<QColor> colour = TextureColour(name)) {
                        item->SetTextureColorFill(*colour);
                        item->SetShowTextureColor(TextureShown);
                        shown = true;
                    } else if (hasSurfaces) {
                        // With surface resources present, a texture that cannot be read is marked
                        // by the unknown bitmap. Without them the surface's diffuse colour stands
                        // in for the picture.
                        item->SetShowTextureColor(!TextureShown);
                        item->SetUnknownBitmap(true);
                        shown = true;
                    } else {
                        const unsigned rgb = getAniSurfaceDiffuseColor(surface);
                        // The colour is read as 0xRRGGBB: 0x336699 gives red 0x33, green 0x66 and
                        // blue 0x99.
                        item->SetTextureColorFill(QColor::fromRgb(QRgb(0xFF000000u | rgb)));
                        item->SetShowTextureColor(TextureShown);
                        shown = true;
                    }
                }
            }
            // Under the surface filter only ids with something to show are kept, so a row no
            // longer follows from its id. GetDboxIndex works with the entry's id for this reason.
            if (filter && !shown)
                continue;
            add(std::move(item));
        }
        break;
    }
    case ListBoxTypeEnum::RgbFilling:
        // These entries come from the record alone and are filled once: the flag set below makes
        // later calls leave the list untouched. A missing or empty record does not set the flag,
        // so a later call can still fill it.
        if (!block || n == 0 || d->dataOnlyRefresh)
            return;
        for (const AdaptiveListBlock::Entry& entry : block->entries) {
            auto item = std::make_unique<KorvaneItemsControlRgbFillingItem>(entry.rgbFillingId);
            item->SetItemName(entry.text);
            add(std::move(item));
        }
        d->dataOnlyRefresh = true;
        break;
    case ListBoxTypeEnum::LineThickness: {
        const int pens = GetValue(NumberOfItemsProperty);
        std::vector<int> ids;
        // A positive number of items lists that many pens, so 3 gives ids 1, 2 and 3. With 0 or
        // less the ids come from the document's resources.
        if (pens <= 0) {
            ids = resourceIds(Forwarder::Pens);
        } else {
            for (int id = 1; id <= pens; ++id)
                ids.push_back(id);
        }
        for (int id : ids) {
            auto item = std::make_unique<KorvaneItemsControlLineThicknessItem>(id);
            item->SetInitObject(init);
            if (hostRuns) {
                std::wstring text;
                GetLineWidthItemText(id, text, d->documentId);
                item->SetItemName(QString::fromStdWString(text));
            }
            add(std::move(item));
        }
        break;
    }
    case ListBoxTypeEnum::LineType:
    case ListBoxTypeEnum::Hatching:
    case ListBoxTypeEnum::Pattern: {
        const ListBoxTypeEnum type = ListBoxType();
        const int kind = type == ListBoxTypeEnum::LineType   ? Forwarder::LineTypes
                         : type == ListBoxTypeEnum::Hatching ? Forwarder::Hatchings
                                                             : Forwarder::Patterns;
        // Once a record has supplied entries, the list stays bound to records. Before that, a
        // missing or empty record falls back to the resources. Afterwards a missing record keeps
        // the entries, while a readable but empty one clears the list.
        const bool fromRecord = n > 0 || d->dataOnlyRefresh;
        if (fromRecord && !block)
            return; // the record's entries stay
        std::vector<int> ids;
        if (fromRecord) {
            // Texts that are no decimal integer are skipped, so the list can be shorter than the
            // record.
            for (const AdaptiveListBlock::Entry& entry : block->entries)
                if (const std::optional<int> id = EntryId(entry.text))
                    ids.push_back(*id);
        } else {
            ids = resourceIds(kind);
        }
        // Needed only to mark record ids that the document lacks. Ids taken from the resources
        // themselves get no mark.
        const std::vector<int> defined = fromRecord ? resourceIds(kind) : std::vector<int>();
        for (int id : ids) {
            Item item;
            if (type == ListBoxTypeEnum::LineType) {
                auto lineType = std::make_unique<KorvaneItemsControlLineTypeItem>(id);
                lineType->SetInitObject(init);
                if (hostRuns) {
                    std::wstring text;
                    GetLineTypeItemText(id, text, d->documentId);
                    lineType->SetItemName(QString::fromStdWString(text));
                }
                item = std::move(lineType);
            } else if (type == ListBoxTypeEnum::Hatching) {
                auto hatching = std::make_unique<KorvaneItemsControlHatchingItem>(d->documentId);
                hatching->SetID(id);
                hatching->SetInitObject(init);
                // A record may name a hatching that the document does not define; such an entry
                // stays in the list with the mark set to false.
                if (fromRecord)
                    hatching->SetIsDefinedInResources(std::find(defined.begin(), defined.end(), id) !=
                                                      defined.end());
                item = std::move(hatching);
            } else {
                auto pattern = std::make_unique<KorvaneItemsControlPatternItem>(d->documentId);
                pattern->SetID(id);
                pattern->SetInitObject(init);
                if (fromRecord)
                    pattern->SetIsDefinedInResources(std::find(defined.begin(), defined.end(), id) !=
                                                     defined.end());
                item = std::move(pattern);
            }
            add(std::move(item));
        }
        // Set only after the entries have been built from a record, which is what ties later calls
        // to the record.
        if (fromRecord)
            d->dataOnlyRefresh = true;
        break;
    }
    case ListBoxTypeEnum::Symbol: {
        if (!hostRuns)
            return;
        const int source = GetValue(SymbolRecourceProperty);
        const bool showId = GetValue(ShowSymbolIDProperty);
        const bool right = GetValue(SymbolID_RightProperty);
        const bool negative = GetValue(ShowNegativeNumberProperty);
        // Common setup for both symbol sources. It returns the concrete type because the callers
        // still set the name and the symbol number before handing the entry over.
        const auto symbol = [&](int id) {
            auto item = std::make_unique<KorvaneItemsControlSymbolItem>(id);
            item->SetInitObject(init);
            item->SetSymbolBehaviour(GetValue(SymbolBehaviourProperty));
            item->SetOR_Filter(GetValue(OR_FilterProperty));
            item->SetSymbolResource(SymbolResourceEnum(source));
            // Ids above 0 show their number when ids are shown at all; 0 and negative ids need the
            // extra property as well. The number stands on one side, never on both.
            const bool shown = showId && (id > 0 || negative);
            item->SetShowSymbolID_Left(shown && !right);
            item->SetShowSymbolID_Right(shown && right);
            return item;
        };
        if (source == int(SymbolResourceEnum::RuxServicePointSymbolRecource)) {
            // The entry for no symbol is added before the styles, so it takes the first row. It
            // has id 0 and a blank symbol number, and its name comes from the language texts.
            if (GetValue(ShowSymbolOffProperty)) {
                auto off = symbol(0);
                off->SetItemName(LanguageTextLine(NoSymbolTextId));
                off->SetSymbolNumber(KorvaneItemsControlSymbolItem::BlankSymbolNumber);
                add(std::move(off));
            }
            const int filter = GetValue(OR_FilterProperty) ? 0 : 1;
            for (const PointSymbolStyle& style :
                 GetPointSymbolList(source, GetValue(SymbolBehaviourProperty), filter)) {
                auto item = symbol(style.id);
                item->SetItemName(PointSymbolName(style.id));
                item->SetSymbolNumber(style.id);
                add(std::move(item));
            }
        } else if (source == int(SymbolResourceEnum::KorvaneSymbolTableRecource)) {
            for (int i = 0; i < KorvaneSymbolTable::Count(); ++i) {
                // Slots with internal number 0 are left out, so rows and symbol numbers can drift
                // apart: if slot 0 is skipped and slot 1 is used, the first row carries symbol
                // number 2. GetInternNr takes the zero-based slot, GetSymbolName the number one
                // higher.
                if (KorvaneSymbolTable::GetInternNr(i) == 0)
                    continue;
                auto item = symbol(i + 1);
                std::array<wchar_t, SymbolNameCapacity> name{};
                // Here 0 means that the name was delivered. With any other result the entry is
                // still listed, but without a name.
                if (KorvaneSymbolTable::GetSymbolName(i + 1, name.data(), SymbolNameCapacity) == 0)
                    item->SetItemName(QString::fromWCharArray(name.data()));
                item->SetSymbolNumber(i + 1);
                // This source has a fixed row height. The entry is pushed directly because add
                // would replace that height with the list's own.
                item->SetHeight(TypicalItemHeight_KorvaneSymbolTableRecource);
                items.push_back(std::move(item));
            }
        } else {
            return; // the item's symbol block or the dialog's binding supplies the entries
        }
        break;
    }
    case ListBoxTypeEnum::Font: {
        // The logic and its selector are created on the first font fill and kept for later ones.
        // The selector must be attached before LoadFontList, since the logic reaches the list
        // through it.
        if (!d->fontLogic) {
            d->fontLogic = std::make_unique<NativeCallForwarders::FontSelectorControlLogicForwarder>();
            d->fontSelector = std::make_unique<FontListSelector>(*this);
            d->fontLogic->SetMasterSelectorControl(d->fontSelector.get());
        }
        if (block && block->minimum == NumberedFontsMinimum && block->maximum == NumberedFontsMaximum) {
            // Both font kinds are switched on before the loop because the icon state of each entry
            // is read from these switches.
            d->fontLogic->EnableTrueTypeFonts(true);
            d->fontLogic->EnableVectorFonts(true);
            for (int id = 1; id <= NumberedFonts; ++id) {
                auto item = std::make_unique<KorvaneItemsControlFontItem>(id);
                item->Text = d->fontLogic->GetFontNameByFontID(id);
                item->IconID = d->fontLogic->GetSingleFontTypeBitmapID(id, item->Text);
                item->IsIconEnabled = d->fontLogic->IsTrueTypeFontID(id)
                                          ? d->fontLogic->IsTrueTypeFontsEnabled()
                                          : d->fontLogic->IsVectorFontsEnabled();
                add(std::move(item));
            }
            d->dataOnlyRefresh = true;
            break;
        }
        // After a fill with numbered fonts, a call without a readable record keeps those entries
        // instead of loading the full font list.
        if (!block && d->dataOnlyRefresh)
            return;
        // The old entries go first because the font logic inserts straight into the list. The
        // branch then returns, as the common SetItems at the end would replace the loaded fonts
        // with the empty vector.
        SetItems({});
        d->fontLogic->SetMoveSymbolFontsToTheEnd(false);
        d->fontLogic->LoadFontList();
        d->fontLogic->EnableTrueTypeFonts(true);
        d->fontLogic->EnableVectorFonts(true);
        return; // the logic filled the list
    }
    default:
        return;
    }
    SetItems(std::move(items));
}

// Serves the symbol source for which PopulateIconList returns without entries. With another
// source, or without data, the list is left alone.
void KorvaneAdaptiveListBox::PopulateSymbolList(const void* extraCreationSymbolData, std::size_t size) {
    if (GetValue(SymbolRecourceProperty) != int(SymbolResourceEnum::No_SymbolRecourceUsed) ||
        !extraCreationSymbolData)
        return;
    // The mode tells whether the block holds symbol data at all and is also passed on to build
    // each entry.
    const int mode = SymbolBlockReader::NameMode(extraCreationSymbolData, size);
    if (mode == SymbolBlockReader::NoSymbolData)
        return;
    const auto init = std::make_shared<const WpfControlInitObject>(d->documentId, d->stw, nullptr);
    const bool right = GetValue(SymbolID_RightProperty);
    std::vector<Item> items;
    for (const SymbolBlockEntry& entry : SymbolBlockReader::Entries(extraCreationSymbolData, size)) {
        auto item = KorvaneItemsControlSymbolItem::FromBlockEntry(entry, mode, d->itemHeight);
        item->SetInitObject(init);
        item->SetSymbolBehaviour(GetValue(SymbolBehaviourProperty));
        item->SetOR_Filter(GetValue(OR_FilterProperty));
        item->SetSymbolResource(SymbolResourceEnum::No_SymbolRecourceUsed);
        // An entry shows its number exactly when its id is above 0.
        SetValue(ShowNegativeNumberProperty, false);
        SetValue(ShowSymbolIDProperty, entry.id != 0);
        // Ids of 0 and below hide their number on both sides; for positive ids the property read
        // above chooses the side.
        const bool shown = entry.id > 0;
        item->SetShowSymbolID_Left(shown && !right);
        item->SetShowSymbolID_Right(shown && right);
        items.push_back(std::move(item));
    }
    SetItems(std::move(items));
}

void KorvaneAdaptiveListBox::PopulateFolderList(const void* data, std::size_t size) {
    const std::optional<AdaptiveListBlock> block = AdaptiveListBlock::Read(data, size);
    // The texts are gathered first because the folder rules work on the whole list at once, giving
    // name, icon and margin for each folder.
    std::vector<QString> texts;
    if (block)
        for (const AdaptiveListBlock::Entry& entry : block->entries)
            texts.push_back(entry.text);
    std::vector<Item> items;
    for (const AdaptiveListRules::FolderEntry& folder : AdaptiveListRules::FolderEntries(texts)) {
        auto item = std::make_unique<KorvaneItemsControlFolderItem>(folder.entry);
        item->SetItemName(folder.name);
        item->SetBitmapId(folder.icon);
        item->SetSpaces(folder.margin);
        if (d->itemHeight > 0)
            item->SetHeight(d->itemHeight);
        items.push_back(std::move(item));
    }
    // Runs without a readable block too, so old folders do not remain in the list.
    SetItems(std::move(items));
    // The clicked index refers to a row of the replaced list. Without the reset,
    // GetClickedItemIndex could report a row that now holds another folder.
    d->clickedItemIndex = -1;
}

void KorvaneAdaptiveListBox::PopulateDocumentList(const void* data, std::size_t size) {
    const std::optional<AdaptiveListBlock> block = AdaptiveListBlock::Read(data, size);
    // The text is looked up only while the host runs; otherwise the parser receives an empty
    // string.
    const QString reference = KorvaneProcessState::IsKorvaneRunning()
                                  ? WpfGuiHelpers::LocalizeExtension::GetKorvplotText(ReferenceDocumentTextId)
                                  : QString();
    std::vector<Item> items;
    std::vector<int> selected;
    if (block) {
        for (int i = 0; i < int(block->entries.size()); ++i) {
            const AdaptiveListBlock::Entry& entry = block->entries[std::size_t(i)];
            const AdaptiveListRules::DocumentEntry parsed =
                AdaptiveListRules::ParseDocumentEntry(entry.text, reference);
            // The id is the entry's zero-based position in the record, which is also its row,
            // because no entry is skipped.
            auto item = std::make_unique<KorvaneItemsControlDocumentItem>(i);
            item->SetDocumentNr(parsed.number);
            item->SetDocumentName(parsed.name);
            item->SetBitmapId(parsed.icon);
            const bool enabled = !(entry.state & AdaptiveListBlock::EntryDisabled);
            item->SetIsEnabled(enabled);
            if (d->itemHeight > 0)
                item->SetHeight(d->itemHeight);
            // An entry is preselected only if it is enabled, carries the selected flag and the
            // record's selection mode is not 0. A disabled entry with the flag set stays
            // unselected.
            if (enabled && (entry.state & AdaptiveListBlock::EntrySelected) && block->selectionMode != 0)
                selected.push_back(i);
            items.push_back(std::move(item));
        }
    }
    SetItems(std::move(items));
    // Selection has to wait until SetItems has put the new rows in place, which is why the row
    // numbers were collected during the loop.
    for (int row : selected)
        SetRowSelected(row, true);
    d->clickedItemIndex = -1;
}

} // namespace KorvaneWpfControls
