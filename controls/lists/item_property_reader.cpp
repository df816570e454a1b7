/*
 * Looks up item properties by their path name and returns them as text, flag, colour or number,
 * one function per result type. Each compares the path, then casts the item to the kinds that have
 * such a property. A path that is unknown, or that the item's kind lacks, gives a neutral result
 * instead of an error. Nothing is cached, so each call reads the item's present state. Supporting
 * a new property means adding its path to the function of the matching type.
 */
#include "controls/lists/item_property_reader.h"

#include "controls/lists/korvane_items_control_document_item.h"
#include "controls/lists/korvane_items_control_document_resource_item.h"
#include "controls/lists/korvane_items_control_editable_text_item.h"
#include "controls/lists/korvane_items_control_filling_item.h"
#include "controls/lists/korvane_items_control_folder_item.h"
#include "controls/lists/korvane_items_control_font_item.h"
#include "controls/lists/korvane_items_control_layer_item.h"
#include "controls/lists/korvane_items_control_line_thickness_item.h"
#include "controls/lists/korvane_items_control_line_type_item.h"
#include "controls/lists/korvane_items_control_pattern_item.h"
#include "controls/lists/korvane_items_control_rgb_filling_item.h"
#include "controls/lists/korvane_items_control_symbol_item.h"
#include "controls/lists/korvane_items_control_text_item.h"
#include "services/converters/filling_text_converter.h"

#include <QLocale>

namespace KorvaneWpfControls {

namespace {

// Null when the item is of another kind, which is what lets the callers try one kind after
// another. Classes derived from T match too, so where kinds are related the order of the tests
// matters.
template <class T> const T* As(const KorvaneItemsControlItemBase& item) {
    return dynamic_cast<const T*>(&item);
}

} // namespace

// Paths are compared exactly, including case. The general paths come first and work on any item;
// those that belong to particular kinds follow, and what is left over gives an empty string.
QString ItemPropertyReader::Text(const KorvaneItemsControlItemBase& item, const QString& path) {
    if (path == u"ID")
        return QString::number(item.ID());
    if (path == u"DrawnID") {
        // Only by-layer items can have a drawn id that differs from their own; for others both
        // paths give the same number.
        if (const auto* byLayer = As<KorvaneItemsControlByLayerItem>(item))
            return QString::number(byLayer->DrawnID());
        return QString::number(item.ID());
    }
    if (path == u"FillingText") {
        const WpfGuiHelpers::FillingTextConverter converter;
        // The id is converted with the application's default locale, so the text may change with
        // that setting.
        return converter.Convert(item.ID(), QMetaType::fromType<QString>(), {}, QLocale()).toString();
    }
    if (path == u"Text") {
        if (const auto* text = As<KorvaneItemsControlTextItem>(item))
            return text->Text();
        if (const auto* font = As<KorvaneItemsControlFontItem>(item))
            return font->Text;
        // Items without a text property of their own still give something to show through
        // ToString().
        return item.ToString();
    }
    if (path == u"ItemName" || path == u"DrawnName") {
        if (const auto* pen = As<KorvaneItemsControlLineThicknessItem>(item))
            return path == u"DrawnName" && pen->IsConvertedID() ? pen->ConvertedItemName() : pen->ItemName();
        if (const auto* lineType = As<KorvaneItemsControlLineTypeItem>(item))
            return lineType->ItemName();
        if (const auto* resource = As<KorvaneItemsControlDocumentResourceItem>(item))
            return resource->ItemName();
        if (const auto* symbol = As<KorvaneItemsControlSymbolItem>(item))
            return symbol->ItemName();
        if (const auto* folder = As<KorvaneItemsControlFolderItem>(item))
            return folder->ItemName();
        if (const auto* rgb = As<KorvaneItemsControlRgbFillingItem>(item))
            return rgb->ItemName();
    }
    if (const auto* document = As<KorvaneItemsControlDocumentItem>(item)) {
        if (path == u"DocumentNr")
            return document->DocumentNr();
        if (path == u"DocumentName")
            return document->DocumentName();
    }
    if (const auto* layer = As<KorvaneItemsControlLayerItem>(item)) {
        if (path == u"ShortName")
            return layer->ShortName();
        if (path == u"LongName")
            return layer->LongName();
    }
    return QString();
}

// The answer is false when the item has no such flag, with IsIconEnabled as the exception.
bool ItemPropertyReader::Flag(const KorvaneItemsControlItemBase& item, const QString& path) {
    if (path == u"IsSelected")
        return item.IsSelected();
    if (path == u"IsEnabled")
        return item.IsEnabled();
    if (path == u"IsCheckboxSelection") {
        const auto* text = As<KorvaneItemsControlTextItem>(item);
        return text && text->IsCheckboxSelection();
    }
    if (path == u"IsIconEnabled") {
        const auto* font = As<KorvaneItemsControlFontItem>(item);
        // True for items that are not fonts, so that an icon is not shown as disabled merely
        // because its item lacks the flag.
        return !font || font->IsIconEnabled;
    }
    if (path == u"IsConvertedID") {
        const auto* byLayer = As<KorvaneItemsControlByLayerItem>(item);
        return byLayer && byLayer->IsConvertedID();
    }
    if (path == u"IsDeleteIconVisible") {
        const auto* pattern = As<KorvaneItemsControlPatternItem>(item);
        // The item's own flag is not enough: without a command to carry out the deletion the icon
        // counts as not visible.
        return pattern && pattern->IsDeleteIconVisible() && pattern->DeleteItemCommand();
    }
    if (path == u"IsDeleteIconShown") {
        const auto* editable = As<KorvaneItemsControlEditableTextItem>(item);
        return editable && editable->IsDeleteIconShown();
    }
    if (const auto* symbol = As<KorvaneItemsControlSymbolItem>(item)) {
        if (path == u"ShowSymbolID_Left")
            return symbol->ShowSymbolID_Left();
        if (path == u"ShowSymbolID_Right")
            return symbol->ShowSymbolID_Right();
    }
    if (const auto* filling = As<KorvaneItemsControlFillingItem>(item)) {
        if (path == u"ShowTextureColor")
            return filling->ShowTextureColor();
        if (path == u"UnknownBitmap")
            return filling->UnknownBitmap();
    }
    return false;
}

QColor ItemPropertyReader::Color(const KorvaneItemsControlItemBase& item, const QString& path) {
    // Texture colours exist for filling items only. Other items and paths give a default QColor,
    // which callers can recognise with isValid().
    if (const auto* filling = As<KorvaneItemsControlFillingItem>(item);
        filling && path == u"TextureColorFill")
        return filling->TextureColorFill();
    return QColor();
}

int ItemPropertyReader::Number(const KorvaneItemsControlItemBase& item, const QString& path) {
    if (path == u"ID")
        return item.ID();
    // BitmapId is offered by symbol, folder and document items, so the path is tested together
    // with each kind; an item of another kind falls through to 0.
    if (const auto* symbol = As<KorvaneItemsControlSymbolItem>(item); symbol && path == u"BitmapId")
        return symbol->BitmapId();
    if (const auto* font = As<KorvaneItemsControlFontItem>(item); font && path == u"IconID")
        return font->IconID;
    if (const auto* folder = As<KorvaneItemsControlFolderItem>(item)) {
        if (path == u"BitmapId")
            return folder->BitmapId();
        if (path == u"Spaces")
            return folder->Spaces();
    }
    if (const auto* document = As<KorvaneItemsControlDocumentItem>(item); document && path == u"BitmapId")
        return document->BitmapId();
    // 0 also stands for a missing property, so a caller cannot tell it from a stored 0.
    return 0;
}

} // namespace KorvaneWpfControls
