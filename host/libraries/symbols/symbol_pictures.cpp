/*
 * Draws point symbols into device contexts and answers which symbols exist. The combo box methods
 * reduce their input to a picture number and a centred square, and DrawPicture looks the number up
 * in the Pictures table and runs its draw function on a copy of the context's pixels. The symbol
 * table maps one-based ids to picture numbers, whereas dimension-line and coated symbols are
 * passed as picture numbers directly. The tables are constant, so lookups share no changing state.
 */
#include "include/tevkor/symbol_controls.h"

#include "platform/win/device_context.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QString>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

using PictureDraw = void (*)(QPainter&, const QRectF&);

// Places the corners on a circle whose radius is half the shorter side, the first at startDegrees
// and the rest counter-clockwise. Three corners from 90 lie at 90, 210 and 330, a triangle
// pointing up; four from 45 give an upright square, four from 90 a diamond.
QPolygonF RegularPolygon(const QRectF& box, int corners, double startDegrees) {
    QPolygonF polygon;
    const QPointF centre = box.center();
    const double radius = std::min(box.width(), box.height()) / 2.0;
    for (int i = 0; i < corners; ++i) {
        const double angle = (startDegrees + 360.0 * i / corners) * std::numbers::pi / 180.0;
        // The sine is negated because y grows downwards in the painter while the angles are meant
        // with y upwards.
        polygon << centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
    }
    return polygon;
}

// Alternates outer tips and inner notches, two corners a point, starting with a tip at the top.
// Five points make ten corners 36 degrees apart: a tip at 90, a notch at 126, a tip at 162.
QPolygonF Star(const QRectF& box, int points) {
    QPolygonF polygon;
    const QPointF centre = box.center();
    const double outer = std::min(box.width(), box.height()) / 2.0;
    for (int i = 0; i < 2 * points; ++i) {
        const double radius = i % 2 == 0 ? outer : outer * 0.45;
        const double angle = (90.0 + 180.0 * i / points) * std::numbers::pi / 180.0;
        polygon << centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
    }
    return polygon;
}

// Scales both sides about the centre: a 20 by 10 box with factor 0.5 becomes 10 by 5 around the
// same middle.
QRectF Shrunk(const QRectF& box, double factor) {
    const QSizeF size = box.size() * factor;
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

// The drawings, by picture number. Dimension-line symbols are 101 to 106, coated symbols 201 to 205 and
// the symbols of the symbol table 301 to 312.
struct Picture {
    // The key PictureOf searches for. It must be unique, because the first match wins.
    int number;
    // Called with pen and brush both in the symbol colour, so closed shapes come out filled unless
    // the function switches the brush off first. As a plain function pointer it accepts only
    // lambdas without captures.
    PictureDraw draw;
};

const std::array<Picture, 23> Pictures{{
    {101, [](QPainter& p, const QRectF& b) { p.drawEllipse(Shrunk(b, 0.35)); }},
    {102, [](QPainter& p, const QRectF& b) { p.drawLine(b.bottomLeft(), b.topRight()); }},
    {103,
     [](QPainter& p, const QRectF& b) {
         p.drawPolygon(QPolygonF{b.topLeft(), QPointF(b.right(), b.center().y()), b.bottomLeft()});
     }},
    {104,
     [](QPainter& p, const QRectF& b) {
         p.setBrush(Qt::NoBrush);
         p.drawPolyline(QPolygonF{b.topLeft(), QPointF(b.right(), b.center().y()), b.bottomLeft()});
     }},
    {105,
     [](QPainter& p, const QRectF& b) {
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(b);
     }},
    {106,
     [](QPainter& p, const QRectF& b) {
         p.drawLine(b.topLeft(), b.bottomRight());
         p.drawLine(b.bottomLeft(), b.topRight());
     }},
    // Survey point: a circle with a cross.
    {201,
     [](QPainter& p, const QRectF& b) {
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(Shrunk(b, 0.8));
         p.drawLine(QPointF(b.left(), b.center().y()), QPointF(b.right(), b.center().y()));
         p.drawLine(QPointF(b.center().x(), b.top()), QPointF(b.center().x(), b.bottom()));
     }},
    // Boundary stone: a square with a dot.
    {202,
     [](QPainter& p, const QRectF& b) {
         p.setBrush(Qt::NoBrush);
         p.drawRect(Shrunk(b, 0.85));
         // The brush was switched off to keep the square hollow; the pen's colour brings it back
         // to fill the dot.
         p.setBrush(p.pen().color());
         p.drawEllipse(Shrunk(b, 0.25));
     }},
    // Tree: a crown of three circles on a trunk.
    {203,
     [](QPainter& p, const QRectF& b) {
         p.setBrush(Qt::NoBrush);
         // A quarter of the width is the crown's radius. In a box 20 wide it is 5: the side
         // circles centre 7.5 below the top, the upper one 5, and the trunk starts at 11, inside
         // the crown.
         const double r = b.width() / 4;
         p.drawEllipse(QPointF(b.center().x() - r / 1.3, b.top() + r * 1.5), r, r);
         p.drawEllipse(QPointF(b.center().x() + r / 1.3, b.top() + r * 1.5), r, r);
         p.drawEllipse(QPointF(b.center().x(), b.top() + r), r, r);
         p.drawLine(QPointF(b.center().x(), b.top() + r * 2.2), QPointF(b.center().x(), b.bottom()));
     }},
    // Street lamp: a small circle with rays.
    {204,
     [](QPainter& p, const QRectF& b) {
         p.drawEllipse(Shrunk(b, 0.4));
         for (int i = 0; i < 8; ++i) {
             const double angle = i * std::numbers::pi / 4;
             const QPointF direction(std::cos(angle), std::sin(angle));
             const double r = b.width() / 2;
             // The rays begin at 0.55 of the half width, while the filled disc ends at 0.4 of it,
             // which leaves a visible gap between them.
             p.drawLine(b.center() + direction * r * 0.55, b.center() + direction * r);
         }
     }},
    // Manhole: a circle in a square.
    {205,
     [](QPainter& p, const QRectF& b) {
         p.setBrush(Qt::NoBrush);
         p.drawRect(b);
         p.drawEllipse(Shrunk(b, 0.7));
     }},
    {301, [](QPainter& p, const QRectF& b) { p.drawPolygon(RegularPolygon(b, 3, 90)); }},
    {302, [](QPainter& p, const QRectF& b) { p.drawPolygon(RegularPolygon(b, 4, 45)); }},
    {303, [](QPainter& p, const QRectF& b) { p.drawPolygon(RegularPolygon(b, 4, 90)); }},
    {304, [](QPainter& p, const QRectF& b) { p.drawPolygon(RegularPolygon(b, 5, 90)); }},
    {305, [](QPainter& p, const QRectF& b) { p.drawPolygon(RegularPolygon(b, 6, 0)); }},
    {306, [](QPainter& p, const QRectF& b) { p.drawPolygon(Star(b, 5)); }},
    {307,
     [](QPainter& p, const QRectF& b) {
         // The head fills the upper half of the box, and the line below is the shaft from its base
         // to the bottom edge.
         p.drawPolygon(QPolygonF{QPointF(b.center().x(), b.top()), QPointF(b.right(), b.center().y()),
                                 QPointF(b.left(), b.center().y())});
         p.drawLine(QPointF(b.center().x(), b.center().y()), QPointF(b.center().x(), b.bottom()));
     }},
    // North arrow: a half-filled needle with an N.
    {308,
     [](QPainter& p, const QRectF& b) {
         const QPointF tip(b.center().x(), b.top());
         const QPointF foot(b.center().x(), b.bottom());
         p.drawPolygon(QPolygonF{tip, QPointF(b.left() + b.width() / 4, b.bottom()), foot});
         // Switched off between the two halves, so the left one is filled and the right one is
         // just an outline.
         p.setBrush(Qt::NoBrush);
         p.drawPolygon(QPolygonF{tip, QPointF(b.right() - b.width() / 4, b.bottom()), foot});
     }},
    // Spot height: a cross over a triangle.
    {309,
     [](QPainter& p, const QRectF& b) {
         p.setBrush(Qt::NoBrush);
         // Starting at 270 degrees puts the first corner at the bottom, so the triangle stands on
         // its tip.
         p.drawPolygon(RegularPolygon(Shrunk(b, 0.9), 3, 270));
         p.drawLine(QPointF(b.left(), b.top()), QPointF(b.right(), b.top()));
     }},
    // Section mark: a circle split by a line.
    {310,
     [](QPainter& p, const QRectF& b) {
         p.setBrush(Qt::NoBrush);
         p.drawEllipse(b);
         p.drawLine(QPointF(b.left(), b.center().y()), QPointF(b.right(), b.center().y()));
         p.setBrush(p.pen().color());
         QPainterPath half;
         half.moveTo(b.center());
         // The arc runs counter-clockwise from the right end over the top to the left end.
         // Together with the start at the centre it encloses the upper half, which is then filled.
         half.arcTo(b, 0, 180);
         p.drawPath(half);
     }},
    {311, [](QPainter& p, const QRectF& b) { p.drawPolygon(Star(b, 4)); }},
    {312, [](QPainter& p, const QRectF& b) { p.drawPolygon(RegularPolygon(b, 8, 22.5)); }},
}};

// Returns null for an unknown number, including the 0 of an empty table slot, and DrawPicture then
// draws nothing.
const Picture* PictureOf(int number) {
    for (const Picture& picture : Pictures)
        if (picture.number == number)
            return &picture;
    return nullptr;
}

// The document's symbol table: names and picture numbers by slot; an empty name is an empty slot.
struct TableSlot {
    const wchar_t* name;
    int picture;
};
// A slot's position is its identity: id 5 is index 4, the pentagon. Empty slots must stay in
// place, since removing one would renumber those behind it.
constexpr std::array<TableSlot, 12> SymbolTableSlots{{
    {L"Triangle", 301},
    {L"Square", 302},
    {L"Diamond", 303},
    {L"", 0},
    {L"Pentagon", 304},
    {L"Hexagon", 305},
    {L"Star", 306},
    {L"Arrow", 307},
    {L"", 0},
    {L"North arrow", 308},
    {L"Spot height", 309},
    {L"Section mark", 310},
}};
// Intern numbers are this base plus the zero-based index, so the pentagon at index 4 has 1004.
constexpr int FirstInternNumber = 1000;

// Dimension-line symbols are drawn by their id; coated ones have pictures of their own.
constexpr std::array<int, 6> DimensionLineSymbols{101, 102, 103, 104, 105, 106};
constexpr std::array<PointSymbolStyle, 5> InCoatSymbols{{{1, 201}, {2, 202}, {3, 203}, {4, 204}, {5, 205}}};

const win::COLORREF SymbolColour = win::RGB(0, 0, 0);

// Draws the picture into the device context through a copy of its pixels, so the context's own content
// (the key colour of an owner-drawn image) stays around the symbol.
void DrawPicture(win::HDC dc, int pictureNumber, const QRect& box, const wchar_t* text) {
    const Picture* picture = PictureOf(pictureNumber);
    // CentredSquare reports a rectangle without room as an empty QRect, which ends here before any
    // bitmap is created.
    if (!dc || !picture || box.width() <= 0 || box.height() <= 0)
        return;
    win::HDC memory = win::CreateCompatibleDC(dc);
    // The bitmap starts at the context's origin, not at the box, so box coordinates hold unchanged
    // in the copy. QRect::right is the last pixel inside: a box at 10 with side 16 has right 25
    // and needs a width of 26.
    win::HBITMAP source = win::CreateCompatibleBitmap(dc, box.right() + 1, box.bottom() + 1);
    win::HGDIOBJ previous = win::SelectObject(memory, source);
    win::BitBlt(memory, 0, 0, box.right() + 1, box.bottom() + 1, dc, 0, 0, win::SRCCOPY);
    QImage image = win::BitmapImage(source);
    // A bitmap must not be selected into a context when it is deleted, so the previous object goes
    // back first.
    win::SelectObject(memory, previous);
    win::DeleteObject(source);
    {
        // The inner scope ends the painter before the image is turned into a bitmap below.
        QPainter painter(&image);
        // No smoothing: every pixel is the key colour or the symbol's, never a blend of the two.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QColor colour(win::GetRValue(SymbolColour), win::GetGValue(SymbolColour),
                            win::GetBValue(SymbolColour));
        painter.setPen(QPen(colour, 1));
        painter.setBrush(colour);
        // Half a pixel inwards on each side puts the outline on pixel centres, so a one-pixel pen
        // stays inside the box: 10 to 26 becomes 10.5 to 25.5.
        picture->draw(painter, QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5));
        if (text && *text) {
            painter.drawText(QRect(box.right() + 4, box.top(), 400, box.height()),
                             Qt::AlignVCenter | Qt::AlignLeft, QString::fromWCharArray(text));
        }
    }
    win::HBITMAP drawn = win::CreateBitmapFromImage(image);
    previous = win::SelectObject(memory, drawn);
    // Writes back the whole copied area from the origin. Pixels the painter did not touch return
    // with the values they were read with.
    win::BitBlt(dc, 0, 0, image.width(), image.height(), memory, 0, 0, win::SRCCOPY);
    win::SelectObject(memory, previous);
    win::DeleteObject(drawn);
    win::DeleteDC(memory);
}

// A square of `size` pixels centred in the rectangle; the rectangle's height when no size is given.
QRect CentredSquare(const win::RECT& rect, int size) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // A given size is limited to the rectangle, so 30 in a rectangle 100 by 20 gives 20. Without a
    // size the side is two less than the shorter edge, here 18, which leaves a one-pixel margin.
    const int side = size > 0 ? std::min({size, width, height}) : std::min(width, height) - 2;
    if (side <= 0)
        return {};
    return QRect(rect.left + (width - side) / 2, rect.top + (height - side) / 2, side, side);
}

} // namespace

// An unknown source gives an empty list. For dimension-line symbols the id doubles as the picture
// number; coated symbols pair 1 to 5 with pictures 201 to 205.
std::vector<PointSymbolStyle> GetPointSymbolList(int source, int /*behaviour*/, int /*filter*/) {
    std::vector<PointSymbolStyle> styles;
    if (source == PointSymbolSource::DimensionLine)
        for (int id : DimensionLineSymbols)
            styles.push_back({id, id});
    else if (source == PointSymbolSource::InCoat)
        styles.assign(InCoatSymbols.begin(), InCoatSymbols.end());
    return styles;
}

int KorvaneSymbolTable::Count() {
    return int(SymbolTableSlots.size());
}

// Takes a zero-based index, unlike GetSymbolName and SymbolTable_PictureOf, whose ids start at 1.
// Returns 0 for an empty slot or an index out of range.
int KorvaneSymbolTable::GetInternNr(int index) {
    if (index < 0 || index >= Count() || !SymbolTableSlots[std::size_t(index)].picture)
        return 0;
    return FirstInternNumber + index;
}

// Returns 0 on success and 1 on failure, when the buffer is left untouched. A slot counts as empty
// by its picture number 0.
int KorvaneSymbolTable::GetSymbolName(int id, wchar_t* buffer, int size) {
    if (!buffer || size <= 0 || id < 1 || id > Count() || !SymbolTableSlots[std::size_t(id - 1)].picture)
        return 1;
    const std::wstring name = SymbolTableSlots[std::size_t(id - 1)].name;
    // One place is kept for the terminator, so "Triangle" with size 5 becomes "Tria".
    const std::size_t length = std::min(name.size(), std::size_t(size - 1));
    name.copy(buffer, length);
    buffer[length] = L'\0';
    return 0;
}

// The result 0 covers both an id out of range and an empty slot.
int SymbolTable_PictureOf(int id) {
    if (id < 1 || id > KorvaneSymbolTable::Count())
        return 0;
    return SymbolTableSlots[std::size_t(id - 1)].picture;
}

// The flag decides how number is read: 5 from the symbol table is the pentagon, picture 304, while
// 5 as a direct picture number matches nothing and draws nothing.
void CSymbolComboBox::DrawSymbolItemExtended(win::HDC dc, int number, const win::RECT& rect, int pixelSize,
                                             bool fromSymbolTable, int /*documentId*/, const wchar_t* text,
                                             bool /*transparent*/) {
    DrawPicture(dc, fromSymbolTable ? SymbolTable_PictureOf(number) : number, CentredSquare(rect, pixelSize),
                text);
}

void CDimPointSymbolComboBox::DrawSymbolItem(win::HDC dc, int id, const win::RECT& rect, int /*behaviour*/,
                                             bool /*orFilter*/, int /*documentId*/, const wchar_t* text,
                                             bool /*transparent*/) {
    // The id serves as the picture number without translation, matching the pairs
    // GetPointSymbolList returns for dimension lines.
    DrawPicture(dc, id, CentredSquare(rect, 0), text);
}

// Expects the picture number, 201 to 205 for coated symbols, rather than the running number 1 to 5
// paired with it.
void CKorvaneSymbolInCoatComboBox::DrawSymbolItem(win::HDC dc, int pictureNumber, const win::RECT& rect,
                                                  int /*behaviour*/, bool /*orFilter*/, int /*documentId*/,
                                                  const wchar_t* text, bool /*transparent*/) {
    DrawPicture(dc, pictureNumber, CentredSquare(rect, 0), text);
}
