#include "tests/fixture/test_fixture.h"

#include <QFile>
#include <QSet>
#include <QTextStream>

namespace {

class HostTextsTest : public formloom::test::FormloomTest {};

// The text numbers of one of the host's tables; comment lines start with '#'.
QSet<QString> TextNumbers(const QString& table) {
    QFile file(table);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << table.toStdString();
    QSet<QString> numbers;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString number = line.section(u'\t', 0, 0);
        EXPECT_FALSE(numbers.contains(number)) << table.toStdString() << " repeats " << number.toStdString();
        numbers.insert(number);
    }
    return numbers;
}

// A text that exists in one language only shows up empty or as its number in the other.
TEST_F(HostTextsTest, EveryTextExistsInBothLanguages) {
    const QSet<QString> english = TextNumbers(QStringLiteral(":/tevkor/data/texts_en.tsv"));
    const QSet<QString> german = TextNumbers(QStringLiteral(":/tevkor/data/texts_de.tsv"));
    ASSERT_FALSE(english.isEmpty());
    EXPECT_EQ(QStringList(QSet<QString>(english).subtract(german).values()), QStringList()) << "English only";
    EXPECT_EQ(QStringList(QSet<QString>(german).subtract(english).values()), QStringList()) << "German only";
}

} // namespace
