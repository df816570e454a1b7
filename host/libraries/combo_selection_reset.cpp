/*
 * Empties a combo box's selection after each user choice while the behaviour is attached. The flag
 * and the signal connection are kept as dynamic properties on the combo itself, so detaching finds
 * there what it must disconnect.
 */
#include "include/tevkor/control_kit.h"

#include <QComboBox>
#include <QPointer>
#include <QTimer>

namespace {

constexpr char kAttached[] = "ComboSelectionResetBehavior.IsComboAttached";
constexpr char kConnection[] = "ComboSelectionResetBehavior.Connection";

} // namespace

bool ComboSelectionResetBehavior::GetIsComboAttached(const QComboBox* combo) {
    return combo && combo->property(kAttached).toBool();
}

void ComboSelectionResetBehavior::SetIsComboAttached(QComboBox* combo, bool attached) {
    // Repeating the present state changes nothing, so a second attach adds no second connection.
    if (!combo || GetIsComboAttached(combo) == attached)
        return;
    combo->setProperty(kAttached, attached);
    if (!attached) {
        QObject::disconnect(combo->property(kConnection).value<QMetaObject::Connection>());
        combo->setProperty(kConnection, QVariant());
        return;
    }
    // Cleared after the choice has been handled and reported, never while it is.
    const QMetaObject::Connection connection =
        QObject::connect(combo, &QComboBox::activated, combo, [box = QPointer<QComboBox>(combo)] {
            // The zero timer fires back in the event loop; the QPointer covers a combo deleted by
            // then.
            QTimer::singleShot(0, box, [box] {
                if (box)
                    box->setCurrentIndex(-1);
            });
        });
    combo->setProperty(kConnection, QVariant::fromValue(connection));
}
