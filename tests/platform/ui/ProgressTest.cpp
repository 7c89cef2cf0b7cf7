// The progress panel keeps the window painted without letting the painting
// cost the work: the bar and the paint events at most every 100 ms of wall
// time (a clock of the test), and always at the start and at the end.
#include "platform/ui/Progress.h"

#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace kv;

namespace {

qint64 g_agora = 0;
qint64 relogio()
{
    return g_agora;
}

// Counts the paint events a widget receives.
class ContaPinturas : public QObject {
public:
    explicit ContaPinturas(QWidget *w) { w->installEventFilter(this); }
    int pinturas = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++pinturas;
        return false;
    }
};

class ProgressPaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_agora = 1000;
        ProgressPace::setClock(&relogio);
    }
    void TearDown() override { ProgressPace::setClock(nullptr); }
};

} // namespace

TEST_F(ProgressPaceTest, PanelShowsTheBarAndRepaintsAtMostEveryHundredMilliseconds)
{
    struct Caso {
        const char *nome;
        int passoMs; // wall time of one step of the work
        int passos;
        int esperadas; // bar updates inside the loop
    } casos[] = {
        {"fast work", 0, 5000, 0},
        {"10 ms a step", 10, 1000, 100},
        {"250 ms a step", 250, 8, 8},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        QWidget form;
        auto *l = new QVBoxLayout(&form);
        // Stands for the list the work changes at every step.
        auto *trabalho = new QLabel(&form);
        l->addWidget(trabalho);
        auto *panel = new ProgressPanel(&form);
        l->addWidget(panel);
        form.show();
        panel->start(c.passos, QStringLiteral("Gerando..."));
        QSignalSpy barra(panel->bar(), &QProgressBar::valueChanged);
        ContaPinturas pinturas(trabalho);
        for (int i = 0; i < c.passos; ++i) {
            trabalho->setText(QString::number(i));
            g_agora += c.passoMs;
            panel->step();
        }
        EXPECT_EQ(barra.count(), c.esperadas);
        EXPECT_LE(pinturas.pinturas, c.esperadas);
        EXPECT_EQ(panel->position(), c.passos) << "the work's position is kept between displays";
        panel->finish();
        EXPECT_EQ(panel->bar()->value(), c.passos) << "the end is always shown";
        EXPECT_FALSE(panel->isVisible());
    }
}

TEST_F(ProgressPaceTest, RefreshShowsThePositionAtOnce)
{
    QWidget form;
    auto *panel = new ProgressPanel(&form);
    form.show();
    panel->start(10);
    panel->setPosition(4);
    EXPECT_EQ(panel->bar()->value(), 0);
    panel->refresh();
    EXPECT_EQ(panel->bar()->value(), 4);
    g_agora += ProgressPace::kIntervalMs;
    panel->setPosition(6);
    EXPECT_EQ(panel->bar()->value(), 6);
}

// No text of an earlier work stays in the label: every start and every end
// puts it back to "...".
TEST_F(ProgressPaceTest, EveryStartAndEndResetsTheText)
{
    QWidget form;
    auto *panel = new ProgressPanel(&form);
    form.show();
    panel->start(3, QStringLiteral("Gerando arquivo REMESSA_PEDIDO_1.txt..."));
    EXPECT_EQ(panel->label()->text(), QStringLiteral("Gerando arquivo REMESSA_PEDIDO_1.txt..."));
    panel->start(0);
    EXPECT_EQ(panel->label()->text(), QStringLiteral("..."));
    panel->setText(QStringLiteral("Importando rotas..."));
    panel->hide();
    EXPECT_EQ(panel->label()->text(), QStringLiteral("..."));
    panel->start(2, QStringLiteral("Importando rotas..."));
    panel->finish();
    EXPECT_EQ(panel->label()->text(), QStringLiteral("..."));
    // The window hidden as a whole keeps the text of the work under way.
    panel->start(2, QStringLiteral("Enviando..."));
    form.hide();
    EXPECT_EQ(panel->label()->text(), QStringLiteral("Enviando..."));
}
