#include "accessibility.h"

#include "content/abbreviations.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QWidget>

namespace Accessibility {

namespace {

struct Expansion
{
    QRegularExpression pattern;
    QString meaning;
};

Expansion expansion(const Abbreviations::Abbreviation &a)
{
    const QString shortForm = QString::fromUtf8(a.shortForm);
    // A whole word only; a form ending in a full stop may run straight into the next word ("Th.Giuse").
    QString pattern = QStringLiteral("(?<![\\p{L}\\p{N}])") + QRegularExpression::escape(shortForm);
    if (shortForm.back().isLetter())
        pattern += QStringLiteral("(?![\\p{L}\\p{N}])");
    const QString meaning
        = QString::fromUtf8(a.meaning) + (shortForm.back().isLetter() ? QString() : QStringLiteral(" "));
    return {QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption), meaning};
}

const QList<Expansion> &expansions()
{
    static const QList<Expansion> list = [] {
        QList<Expansion> result;
        for (const auto &a : Abbreviations::listed)
            result << expansion(a);
        for (const auto &a : Abbreviations::unlisted)
            result << expansion(a);
        return result;
    }();
    return list;
}

// Texts not made yet, by control; a control that goes away takes its entry with it.
QHash<QObject *, std::function<Text()>> &pending()
{
    static QHash<QObject *, std::function<Text()>> controls;
    return controls;
}

void makePendingText(QObject *control)
{
    const auto it = pending().constFind(control);
    if (it == pending().constEnd())
        return;
    const std::function<Text()> make = *it;
    pending().erase(it);
    apply(static_cast<QWidget *>(control), make());
}

// Qt makes an interface for each control as it is shown, whether anyone listens or not;
// for a control whose text is still to make, it is the plain widget's interface Qt would
// make, which makes the text when it is first read.
class PendingTextInterface : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text part) const override
    {
        makePendingText(object());
        return QAccessibleWidget::text(part);
    }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    return pending().contains(object) ? new PendingTextInterface(static_cast<QWidget *>(object)) : nullptr;
}

} // namespace

void apply(QWidget *control, const Text &text)
{
    if (!text.name.isEmpty())
        control->setAccessibleName(text.name);
    if (!text.description.isEmpty())
        control->setAccessibleDescription(text.description);
}

void applyWhenAsked(QWidget *control, std::function<Text()> make)
{
    if (QAccessible::isActive()) {
        pending().remove(control);
        apply(control, make());
        return;
    }
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    if (!pending().contains(control))
        QObject::connect(control, &QObject::destroyed, control, [](QObject *gone) { pending().remove(gone); });
    pending().insert(control, std::move(make));
}

QString spoken(const QString &caption)
{
    QString text = caption;
    for (const Expansion &e : expansions()) {
        // Back to front, so the offsets of the matches still to replace stay valid.
        QList<QRegularExpressionMatch> matches;
        for (auto it = e.pattern.globalMatch(text); it.hasNext();)
            matches.prepend(it.next());
        for (const QRegularExpressionMatch &m : matches) {
            // "tđ" in a caption stays lower case: "tử đạo".
            QString meaning = e.meaning;
            if (m.captured().front().isLower())
                meaning.front() = meaning.front().toLower();
            text.replace(m.capturedStart(), m.capturedLength(), meaning);
        }
    }
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    static const QRegularExpression comma(QStringLiteral("\\s*,\\s*"));
    static const QRegularExpression semicolon(QStringLiteral("\\s*;\\s*"));
    text.replace(blanks, QStringLiteral(" "));
    text.replace(comma, QStringLiteral(", "));
    text.replace(semicolon, QStringLiteral("; "));
    return text.trimmed();
}

} // namespace Accessibility
