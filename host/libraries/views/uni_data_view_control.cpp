/*
 * Draws the sample building in perspective in a Qt child widget and exposes that widget through a
 * window handle. The control's methods change state held on the widget and ask for a repaint;
 * painting then projects the faces from the current eye and target and fills them from back to
 * front. Arrow keys come in as Qt key events or as window messages, and both paths end in the same
 * handler. Only the background is painted until the control is initialised and has a non-null
 * array, in either order. The array is only tested for null; the shapes drawn come from
 * SampleBuilding.
 */
#include "include/tevkor/uni_data_view_control.h"

#include "host/libraries/views/sample_building.h"

#include "platform/win/window_handles.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPolygonF>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace {

using SampleBuilding::Dot;

constexpr win::UINT VkLeft = 0x25;
constexpr win::UINT VkUp = 0x26;
constexpr win::UINT VkRight = 0x27;
constexpr win::UINT VkDown = 0x28;
constexpr double TurnStep = std::numbers::pi / 12; // one arrow key: 15 degrees
// Share of the widget the picture takes in its tighter direction, which leaves 5% free on either
// side.
constexpr double PictureFill = 0.9;
constexpr ModelPoint ModelCentre{4000, 3000, 1500};
constexpr double EyeDistance = 24000;

// One face after projection. `depth` is the mean distance of its corners along the view axis and
// decides the paint order; `light` grows as the face turns square to that axis.
struct ProjectedFace {
    QPolygonF polygon;
    double depth;
    double light;
    bool opening;
};

// What the view shows, and the widget that shows it.
class ViewWidget : public QWidget {
public:
    explicit ViewWidget(QWidget* parent) : QWidget(parent) {
        setFocusPolicy(Qt::StrongFocus);
        // Qt no longer clears the background, so paintEvent must fill the whole rectangle before
        // it may return early.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    bool initialised = false;
    ArrayData* arrayData = nullptr;
    unsigned long long renderType = UniDataViewRenderType::Hidden;
    int projection = HostProjection::IsoSouthWest;
    // Dividing by the root of 3 on each axis makes the eye exactly EyeDistance away: about 13856
    // per axis, which puts it near (-9856, -10856, 15356).
    KorvnViewData view{{ModelCentre.x - EyeDistance / std::sqrt(3.0),
                        ModelCentre.y - EyeDistance / std::sqrt(3.0),
                        ModelCentre.z + EyeDistance / std::sqrt(3.0)},
                       ModelCentre};
    IUniDataViewControlListener* listener = nullptr;

    // Turns the eye around the view point: `yaw` about the vertical, `pitch` up or down.
    void Turn(double yaw, double pitch) {
        ModelPoint v{view.eye.x - view.target.x, view.eye.y - view.target.y, view.eye.z - view.target.z};
        const double distance = std::sqrt(Dot(v, v));
        // With the eye on the target there is no direction to turn, and the division below would
        // fail.
        if (distance <= 0)
            return;
        double azimuth = std::atan2(v.y, v.x) + yaw;
        // Rounding can push the quotient just past 1, where asin gives NaN; hence the inner clamp.
        double elevation = std::asin(std::clamp(v.z / distance, -1.0, 1.0)) + pitch;
        // Stops 0.01 radians short of vertical, because straight above the target the azimuth is
        // lost. An eye exactly overhead is moved to this limit by its first turn, even a sideways
        // one.
        elevation = std::clamp(elevation, -std::numbers::pi / 2 + 0.01, std::numbers::pi / 2 - 0.01);
        view.eye = {view.target.x + distance * std::cos(elevation) * std::cos(azimuth),
                    view.target.y + distance * std::cos(elevation) * std::sin(azimuth),
                    view.target.z + distance * std::sin(elevation)};
        update();
    }

    // Returns true only for a key it has used, so that both callers can pass the others on to
    // default handling.
    bool HandleKey(win::UINT key) {
        switch (key) {
        case VkLeft:
            Turn(-TurnStep, 0);
            return true;
        case VkRight:
            Turn(TurnStep, 0);
            return true;
        case VkUp:
            Turn(0, TurnStep);
            return true;
        case VkDown:
            Turn(0, -TurnStep);
            return true;
        default:
            return false;
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        static const std::pair<int, win::UINT> keys[] = {
            {Qt::Key_Left, VkLeft}, {Qt::Key_Right, VkRight}, {Qt::Key_Up, VkUp}, {Qt::Key_Down, VkDown}};
        for (const auto& [qtKey, vk] : keys)
            if (event->key() == qtKey && HandleKey(vk))
                return;
        // R goes to Hidden from any type other than Hidden. The new type is stored before the
        // listener is called, so a listener that asks for it gets the new value.
        if (event->key() == Qt::Key_R) {
            renderType = renderType == UniDataViewRenderType::Hidden ? UniDataViewRenderType::Animation
                                                                     : UniDataViewRenderType::Hidden;
            update();
            if (listener)
                listener->SetRenderType(renderType);
            return;
        }
        QWidget::keyPressEvent(event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(246, 248, 252));
        if (!initialised || !arrayData)
            return;
        painter.setRenderHint(QPainter::Antialiasing);
        const std::vector<ProjectedFace> faces = Faces();
        for (const ProjectedFace& face : faces) {
            QColor fill = Qt::white;
            // Shaded walls range in brightness from 0.55 edge on to 1.0; a light of 0.5 gives
            // 0.775. Any type other than Animation gets flat fills, where nearer faces hide the
            // outlines behind them.
            if (renderType == UniDataViewRenderType::Animation)
                fill = face.opening ? QColor(70, 110, 160)
                                    : QColor::fromHsvF(0.08F, 0.25F, float(0.55 + 0.45 * face.light));
            else if (face.opening)
                fill = QColor(200, 215, 235);
            painter.setBrush(fill);
            painter.setPen(QPen(QColor(40, 40, 40), 1));
            painter.drawPolygon(face.polygon);
        }
    }

private:
    // The faces seen from the eye, farthest first, fitted into the widget.
    std::vector<ProjectedFace> Faces() const {
        const ModelPoint towardsEye{view.eye.x - view.target.x, view.eye.y - view.target.y,
                                    view.eye.z - view.target.z};
        const SampleBuilding::Basis basis = SampleBuilding::BasisLookingAlong(towardsEye);
        std::vector<ProjectedFace> faces;
        QRectF bounds;
        for (const SampleBuilding::Element& element : SampleBuilding::Elements())
            for (const SampleBuilding::Face& face : element.faces) {
                ProjectedFace projected{{}, 0, 0, element.opening};
                bool visible = true;
                for (const ModelPoint& p : face.corners) {
                    const ModelPoint v{p.x - view.eye.x, p.y - view.eye.y, p.z - view.eye.z};
                    // The basis points back at the eye, so a corner in front of the eye has a
                    // negative product; the minus sign makes its depth positive.
                    const double depth = -Dot(v, basis.towardsEye);
                    // One corner nearer than 10 units, or behind the eye, drops the whole face;
                    // nothing is clipped. This keeps the division below away from zero and from
                    // negative depths, which would mirror the point.
                    if (depth < 10) {
                        visible = false;
                        break;
                    }
                    // Dividing by depth gives the perspective. The vertical part is negated
                    // because widget coordinates grow downwards.
                    projected.polygon << QPointF(Dot(v, basis.right) / depth, -Dot(v, basis.up) / depth);
                    projected.depth += depth / double(face.corners.size());
                }
                if (!visible)
                    continue;
                const auto& c = face.corners;
                // The normal is the cross product of two edges from the first corner, so a face
                // needs at least three corners. If these three lie on one line, the length is 0
                // and so is the light.
                const ModelPoint a{c[1].x - c[0].x, c[1].y - c[0].y, c[1].z - c[0].z};
                const ModelPoint b{c[2].x - c[0].x, c[2].y - c[0].y, c[2].z - c[0].z};
                ModelPoint n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
                const double length = std::sqrt(Dot(n, n));
                // The absolute value makes the corner order irrelevant: both sides of a face are
                // lit alike.
                projected.light = length > 0 ? std::abs(Dot(n, basis.towardsEye)) / length : 0;
                bounds = bounds.isNull() ? projected.polygon.boundingRect()
                                         : bounds.united(projected.polygon.boundingRect());
                faces.push_back(std::move(projected));
            }
        if (faces.empty() || bounds.width() <= 0 || bounds.height() <= 0)
            return faces;
        // The smaller ratio wins, so the picture fits both ways undistorted. Bounds of 0.8 by 0.5
        // in a 400 by 300 widget give min(450, 540) = 450, a picture of 360 by 225 pixels. As each
        // paint fits it anew, moving the eye closer changes the perspective rather than the size.
        const double scale =
            std::min(width() * PictureFill / bounds.width(), height() * PictureFill / bounds.height());
        // Subtracting the scaled left and top edges brings the picture to the origin; the first
        // term then centres it, with margins of 20 and 37.5 in the example above.
        const QPointF offset((width() - bounds.width() * scale) / 2 - bounds.left() * scale,
                             (height() - bounds.height() * scale) / 2 - bounds.top() * scale);
        for (ProjectedFace& face : faces)
            for (QPointF& p : face.polygon)
                p = p * scale + offset;
        std::sort(faces.begin(), faces.end(),
                  [](const ProjectedFace& x, const ProjectedFace& y) { return x.depth > y.depth; });
        return faces;
    }
};

} // namespace

struct CUniDataViewControl::Private {
    // Becomes null when the parent widget deletes its child first, which is why the methods test
    // it before use.
    QPointer<ViewWidget> widget;
    win::HWND hwnd = nullptr;
    // Holds only the hidden buttons, so a button never mentioned counts as visible.
    std::set<int> hiddenToolbarControls;
};

CUniDataViewControl::CUniDataViewControl(win::HWND parent, int, int x, int y, int width, int height,
                                         IUniDataViewControlListener* listener)
    : d(std::make_unique<Private>()) {
    QWidget* parentWidget = win::WidgetFromWindow(parent);
    // Without a parent widget the control stays empty: setters for the view do nothing and getters
    // return fallback values.
    if (!parentWidget)
        return;
    d->widget = new ViewWidget(parentWidget);
    d->widget->listener = listener;
    d->widget->setGeometry(x, y, std::max(width, 1), std::max(height, 1));
    // The window procedure captures its own guarded pointer instead of the control, so a message
    // arriving after the widget is gone falls through to the default procedure.
    QPointer<ViewWidget> widget = d->widget;
    d->hwnd = win::CreateWindowForWidget(
        d->widget, parent,
        [widget](win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) -> win::LRESULT {
            if (message == win::WM_KEYDOWN && widget && widget->HandleKey(win::UINT(wParam)))
                return 0;
            return win::DefWindowProcW(hwnd, message, wParam, lParam);
        });
    d->widget->show();
}

CUniDataViewControl::~CUniDataViewControl() {
    // The pointer is null if the parent has already deleted the widget, and deleting null does
    // nothing.
    delete d->widget.data();
}

win::HWND CUniDataViewControl::GetHwnd() const {
    return d->widget ? d->hwnd : nullptr;
}

void CUniDataViewControl::InitializeControl() {
    if (!d->widget)
        return;
    d->widget->initialised = true;
    d->widget->update();
}

bool CUniDataViewControl::IsInitialized() const {
    return d->widget && d->widget->initialised;
}

void CUniDataViewControl::SetData(ArrayData* arrayData) {
    if (!d->widget)
        return;
    // Only the pointer is kept; ownership stays with the caller.
    d->widget->arrayData = arrayData;
    d->widget->update();
}

void CUniDataViewControl::MoveWindow(int left, int top, int width, int height, bool repaint) {
    if (!d->widget)
        return;
    d->widget->setGeometry(left, top, std::max(width, 0), std::max(height, 0));
    if (repaint)
        d->widget->update();
}

void CUniDataViewControl::SetProjection(int projection) {
    if (!d->widget)
        return;
    ViewWidget& w = *d->widget;
    w.projection = projection;
    const ModelPoint v{w.view.eye.x - w.view.target.x, w.view.eye.y - w.view.target.y,
                       w.view.eye.z - w.view.target.z};
    double distance = std::sqrt(Dot(v, v));
    // Written as a negation so that NaN also falls back to the default distance.
    if (!(distance > 0))
        distance = EyeDistance;
    ModelPoint direction = SampleBuilding::EyeDirection(projection);
    const double length = std::sqrt(Dot(direction, direction));
    // Only the direction changes; target and distance stay. A direction of (3, 0, 4) has length 5,
    // so at distance 1000 the eye lands 600 along x and 800 up. The direction must not be zero.
    w.view.eye = {w.view.target.x + direction.x / length * distance,
                  w.view.target.y + direction.y / length * distance,
                  w.view.target.z + direction.z / length * distance};
    w.update();
}

int CUniDataViewControl::GetProjection() const {
    // Gives the projection last set, even if the eye has since been turned or placed freely.
    return d->widget ? d->widget->projection : HostProjection::Plan;
}

void CUniDataViewControl::SetRenderType(unsigned long long renderType) {
    if (!d->widget)
        return;
    // The listener is not told here; it hears only of changes made with the R key.
    d->widget->renderType = renderType;
    d->widget->update();
}

unsigned long long CUniDataViewControl::GetRenderType() const {
    return d->widget ? d->widget->renderType : 0;
}

void CUniDataViewControl::SetEyePointViewPoint(double eyeX, double eyeY, double eyeZ, double viewX,
                                               double viewY, double viewZ) {
    if (!d->widget)
        return;
    // All six values are tested before any is stored, so the view is never half replaced.
    for (double v : {eyeX, eyeY, eyeZ, viewX, viewY, viewZ})
        if (!std::isfinite(v))
            return; // a view that cannot be drawn keeps the old one
    d->widget->view = {{eyeX, eyeY, eyeZ}, {viewX, viewY, viewZ}};
    d->widget->update();
}

void CUniDataViewControl::GetEyePointViewPoint(double& eyeX, double& eyeY, double& eyeZ, double& viewX,
                                               double& viewY, double& viewZ) const {
    const KorvnViewData view = d->widget ? d->widget->view : KorvnViewData{};
    eyeX = view.eye.x;
    eyeY = view.eye.y;
    eyeZ = view.eye.z;
    viewX = view.target.x;
    viewY = view.target.y;
    viewZ = view.target.z;
}

void CUniDataViewControl::SetToolbarControlVisible(int toggleButton, bool visible) {
    if (visible)
        d->hiddenToolbarControls.erase(toggleButton);
    else
        d->hiddenToolbarControls.insert(toggleButton);
}

bool CUniDataViewControl::IsToolbarControlVisible(int toggleButton) const {
    return !d->hiddenToolbarControls.contains(toggleButton);
}
