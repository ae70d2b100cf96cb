// Memory over many open/close cycles, beside bare widgets going through the same
// cycles: the resident memory after the first cycle, after a tenth of the cycles (by
// then every page has been opened and the caches of glyphs and pictures are warm) and
// after the last, with the growth over all cycles and over the cycles after the warm-up.
// Each scenario and kind runs in a fresh process, the kinds alternating. Offscreen by
// default; QT_QPA_PLATFORM=xcb measures under a display.
//   bench_memory [runs] [cycles]
// Scenarios: day 10 opened and closed; every page in turn, one a cycle; the book page
// opened, its 32 buttons pressed one by one, and closed.

#include "benchsupport.h"
#include "model/pagecatalog.h"
#include "model/texts.h"
#include "platform/clock.h"
#include "platform/linklauncher.h"
#include "platform/twips.h"
#include "widgets/fonts.h"
#include "widgets/frmthang5.h"
#include "widgets/messagebox.h"
#include "widgets/page.h"
#include "widgets/pagemanager.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>

#include <array>
#include <memory>
#include <vector>

namespace {

const char *const usageLine = "bench_memory [runs: 1 to 100, default 3] [cycles: 1 to 100000, default 1000]";

enum class Scenario { Day10, AllPages, Book };

struct ScenarioName
{
    Scenario scenario;
    const char *key;
    const char *title;
};

constexpr std::array<ScenarioName, 3> scenarios {{
    {Scenario::Day10, "day10", "day 10 opened and closed"},
    {Scenario::AllPages, "pages", "every page in turn, one a cycle"},
    {Scenario::Book, "book", "book page with its 32 buttons pressed"},
}};

const QString bookName = QStringLiteral("FrmSachThangDucBa");

QString shownText(const std::optional<QString> &text)
{
    QString shown = text.value_or(QString());
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return shown;
}

void press(QPushButton *button)
{
    button->setDown(true);
    button->repaint();
    button->click();
    QApplication::processEvents();
}

// One kind of window going through the cycles of a scenario.
class Cycler
{
public:
    virtual ~Cycler() = default;
    virtual void cycle(Scenario scenario, int index) = 0;
};

class ProgramCycler : public Cycler
{
public:
    ProgramCycler() { m_main.showCentred(); }

    void cycle(Scenario scenario, int index) override
    {
        const QStringList &names = this->names();
        const QString name = scenario == Scenario::Day10 ? PageCatalog::dayPageName(10)
            : scenario == Scenario::Book                 ? bookName
                                                         : names.at(index % names.size());
        Bench::PaintWatch watch([&name](QWidget *w) { return w->window()->objectName() == name; });
        if (!m_main.pages().showPage(name))
            qFatal("cannot open %s", qPrintable(name));
        watch.wait();
        if (scenario == Scenario::Book) {
            for (QPushButton *button : m_main.pages().page(name)->findChildren<QPushButton *>())
                press(button);
        }
        m_main.pages().closePage(name);
        Bench::flushDeletes();
    }

private:
    static const QStringList &names()
    {
        static const QStringList all = PageCatalog::names();
        return all;
    }

    FrmThang5 m_main;
};

// Bare Qt widgets of the same sizes, fonts and texts, with Qt's own palette.
class BareCycler : public Cycler
{
public:
    BareCycler()
    {
        for (const QString &name : PageCatalog::names()) {
            const PageDefinition *d = PageCatalog::find(name);
            QString text;
            if (d->day)
                text = shownText(Texts::day(d->day));
            else if (d->kind == PageKind::Book)
                text = shownText(Texts::book(0));
            else if (d->kind == PageKind::Reading)
                text = shownText(Texts::page(name));
            m_pages.push_back({Twips::size(d->clientWidth, d->clientHeight), text});
        }
        for (int pane = 0; pane < Texts::bookPanes; ++pane)
            m_bookTexts << shownText(Texts::book(pane));
        m_font = Fonts::make({"Times New Roman", 12.75});
    }

    void cycle(Scenario scenario, int index) override
    {
        const qsizetype page = scenario == Scenario::Day10 ? 9
            : scenario == Scenario::Book                   ? PageCatalog::names().indexOf(bookName)
                                                           : index % qsizetype(m_pages.size());
        auto window = std::make_unique<QWidget>();
        window->setFixedSize(m_pages[page].size);
        auto *edit = new QPlainTextEdit(window.get());
        edit->setGeometry(window->rect());
        edit->setReadOnly(true);
        edit->setFont(m_font);
        edit->setPlainText(m_pages[page].text);
        QList<QPushButton *> buttons;
        if (scenario == Scenario::Book) {
            edit->setGeometry(window->width() / 2, 0, window->width() / 2, window->height());
            for (int i = 0; i < Texts::bookPanes; ++i) {
                auto *button = new QPushButton(QStringLiteral("Ngày %1").arg(i + 1), window.get());
                button->setGeometry(8 + 64 * (i % 6), 424 + 24 * (i / 6), 65, 25);
                QObject::connect(
                    button, &QPushButton::clicked, edit, [this, edit, i] { edit->setPlainText(m_bookTexts.value(i)); });
                buttons << button;
            }
        }
        QWidget *painted = edit->viewport();
        Bench::PaintWatch watch([painted](QWidget *w) { return w == painted; });
        window->show();
        watch.wait();
        for (QPushButton *button : buttons)
            press(button);
        window->close();
        window.reset();
        Bench::flushDeletes();
    }

private:
    struct BarePage
    {
        QSize size;
        QString text;
    };
    std::vector<BarePage> m_pages;
    QStringList m_bookTexts;
    QFont m_font;
};

// The child: runs one scenario in one kind and prints the memory after the first cycle,
// after the warm-up and after the last cycle.
int child(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Fonts::registerBundled();
    MessageBox::setAnswerer([](const MessageBox::Shown &) {});
    LinkLauncher::setOpener([](const QUrl &) {});
    Clock::setToday(QDate(2014, 6, 1)); // no page opens at start-up
    const Scenario scenario = scenarios[QByteArray(argv[2]).toInt()].scenario;
    const int cycles = QByteArray(argv[4]).toInt();
    std::unique_ptr<Cycler> cycler;
    if (qstrcmp(argv[3], "program") == 0)
        cycler = std::make_unique<ProgramCycler>();
    else
        cycler = std::make_unique<BareCycler>();
    cycler->cycle(scenario, 0);
    const double first = Bench::residentMB();
    const int warmUp = qMax(1, cycles / 10);
    for (int i = 1; i < warmUp; ++i)
        cycler->cycle(scenario, i);
    const double warm = Bench::residentMB();
    for (int i = warmUp; i < cycles; ++i)
        cycler->cycle(scenario, i);
    QTextStream(stdout) << first << ' ' << warm << ' ' << Bench::residentMB() << '\n';
    return 0;
}

struct Sample
{
    double first = 0;
    double warm = 0;
    double last = 0;
};

Sample runChild(const QString &self, int scenario, const char *kind, int cycles)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(self,
        {QStringLiteral("--child"), QString::number(scenario), QString::fromLatin1(kind), QString::number(cycles)});
    process.waitForFinished(-1);
    const QList<QByteArray> fields = process.readAllStandardOutput().simplified().split(' ');
    if (process.exitCode() != 0 || fields.size() != 3)
        qFatal("a %s run of scenario %d failed", kind, scenario);
    return {fields.at(0).toDouble(), fields.at(1).toDouble(), fields.at(2).toDouble()};
}

} // namespace

int main(int argc, char *argv[])
{
    Bench::choosePlatform();
    if (argc == 5 && qstrcmp(argv[1], "--child") == 0)
        return child(argc, argv);
    if (argc > 3)
        return Bench::usage(usageLine);
    const std::optional<int> runs = argc > 1 ? Bench::parseCount(argv[1], 100) : 3;
    const std::optional<int> cycles = argc > 2 ? Bench::parseCount(argv[2], 100000) : 1000;
    if (!runs || !cycles)
        return Bench::usage(usageLine);

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QTextStream(stdout) << "platform " << qgetenv("QT_QPA_PLATFORM") << ", " << *runs << " runs of " << *cycles
                        << " cycles\n";
    for (int s = 0; s < int(scenarios.size()); ++s) {
        std::vector<double> firstP, lastP, growP, warmGrowP, firstB, lastB, growB, warmGrowB;
        for (int r = 0; r < *runs; ++r) {
            const Sample bare = runChild(self, s, "bare", *cycles);
            const Sample program = runChild(self, s, "program", *cycles);
            firstB.push_back(bare.first);
            lastB.push_back(bare.last);
            growB.push_back(bare.last - bare.first);
            warmGrowB.push_back(bare.last - bare.warm);
            firstP.push_back(program.first);
            lastP.push_back(program.last);
            growP.push_back(program.last - program.first);
            warmGrowP.push_back(program.last - program.warm);
        }
        const QString title = QString::fromLatin1(scenarios[s].title);
        QTextStream(stdout) << title << "\n";
        Bench::print(QStringLiteral("  RSS after the first cycle"), QStringLiteral("MB"), Bench::spread(firstP),
            Bench::spread(firstB));
        Bench::print(QStringLiteral("  RSS after %1 cycles").arg(*cycles), QStringLiteral("MB"), Bench::spread(lastP),
            Bench::spread(lastB));
        Bench::print(QStringLiteral("  growth over %1 cycles").arg(*cycles), QStringLiteral("MB"), Bench::spread(growP),
            Bench::spread(growB));
        Bench::print(
            QStringLiteral("  growth over the %1 cycles after the warm-up").arg(*cycles - qMax(1, *cycles / 10)),
            QStringLiteral("MB"), Bench::spread(warmGrowP), Bench::spread(warmGrowB));
    }
    return 0;
}
