#pragma once

#include <QObject>
#include <QString>

namespace host {

// What the about dialog shows and edits: the licensee's name is the one value a user changes.
class AboutViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Version READ Version CONSTANT)
    Q_PROPERTY(QString Toolkit READ Toolkit CONSTANT)
    Q_PROPERTY(QString UserName READ UserName WRITE SetUserName NOTIFY UserNameChanged)
public:
    explicit AboutViewModel(QObject* parent = nullptr);

    QString Version() const;
    QString Toolkit() const;
    QString UserName() const { return m_userName; }
    void SetUserName(const QString& name);

Q_SIGNALS:
    void UserNameChanged();

private:
    QString m_userName;
};

} // namespace host
