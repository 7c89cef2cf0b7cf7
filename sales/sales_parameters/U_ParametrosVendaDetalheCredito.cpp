// "Crédito e Cobrança": customer blocking and unblocking, the automatic
// processes and their hours, collection follow-up, the due-date reminder and
// credit analysis.
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/GridView.h"
#include "platform/ui/UiErrors.h"
#include "sales/sales_parameters/AbasParametrosVenda.h"
#include "sales/sales_parameters/SubDialogosParametrosVenda.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalhe.h"
#include "sales/sales_parameters/U_ParametrosVendaDetalheParticipaCreditoCobranca.h"
#include "sales/shell/Conversoes.h"
#include "sales/shell/RotinasXE.h"

#include <QEvent>
#include <QKeySequence>
#include <QScopeGuard>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace sales::abas {

namespace {

using kv::S;

const char *const kRotinaPadrao = "KARVO_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA";

// An hour edit, its stored hour and the "HH:MM" text it shows.
struct Hora {
    const char *edit;
    const char *coluna;
    const char *texto;
};

// An automatic process run by a database job: its " Serviço " group shows the
// job's number and its last and next run (edits that only show them) and the
// hour it runs at.
struct Servico {
    const char *grupo;
    const char *job;
    const char *ultima;
    const char *proxima;
    std::array<const char *, 3> rotulos;
    Hora hora;
};
const Servico kPontualidade{"gbxServicoPontualidade",
                            "NUMERO_JOB_PONTUALIDADE",
                            "DESC_ULTIMA_EXEC_PONTUALIDADE",
                            "DESC_PROXIMA_EXEC_PONTUALIDADE",
                            {"lblJobPontualidade", "lblUltimaPontualidade", "lblProximaPontualidade"},
                            {"edtHoraPontualidade", "HR_EXECUCAO_JOB_PONTUALIDADE", "DESC_HR_EXECUCAO_PONTUALIDADE"}};
const Servico kInadimplencia{"gbxServicoInadimplencia",
                             "NUMERO_JOB_INADIMPLENCIA",
                             "DESC_ULTIMA_EXEC_INADIMPLE",
                             "DESC_PROXIMA_EXEC_INADIMPLE",
                             {"lblJobInadimplencia", "lblUltimaInadimplencia", "lblProximaInadimplencia"},
                             {"edtHoraInadimplencia", "HORA_BLOQUEIO_INADIMPLENCIA", "DESC_HR_EXECUCAO_INADIMPLE"}};
const Servico kInatividade{"gbxServicoInatividade",
                           "NUMERO_JOB_INATIVIDADE",
                           "DESC_ULTIMA_EXEC_INATIVIDADE",
                           "DESC_PROXIMA_EXEC_INATIVIDADE",
                           {"lblJobInatividade", "lblUltimaInatividade", "lblProximaInatividade"},
                           {"edtHoraInatividade", "HORA_BLOQUEIO_INATIVIDADE", "DESC_HR_EXECUCAO_INATIVIDADE"}};
const Servico kMaiorAcumulo{"gbxServicoMAC",
                            "NUMERO_JOB_MAIOR_ACUMULO",
                            "DESC_ULTIMA_EXEC_MAC",
                            "DESC_PROXIMA_EXEC_MAC",
                            {"lblJobMAC", "lblUltimaMAC", "lblProximaMAC"},
                            {"edtHrExec", "HR_EXECUCAO_MAIOR_ACUMULO", "DESC_HR_EXECUCAO_MAC"}};
const Servico kMaiorExposicao{"gbxServicoMEC",
                              "NUMERO_JOB_MAIOR_EXPOSICAO",
                              "DESC_ULTIMA_EXEC_MEC",
                              "DESC_PROXIMA_EXEC_MEC",
                              {"lblJobMEC", "lblUltimaMEC", "lblProximaMEC"},
                              {"edtHrExecMEC", "HR_EXECUCAO_MAIOR_EXPOSICAO", "DESC_HR_EXECUCAO_MEC"}};
const Servico *const kServicos[] = {&kPontualidade, &kInadimplencia, &kInatividade, &kMaiorAcumulo, &kMaiorExposicao};
// The due-date reminder's hour.
const Hora kHoraLembrete{"edtHoraLembreteTitulo", "HORA_NOTIFICACAO_LEMBRETE_TIT", "DESC_HORA_NOTIF_LEMBRETE_TIT"};

// Runs a handler when the watched control takes the focus.
class AoEntrar : public QObject {
public:
    AoEntrar(QObject *parent, std::function<void()> handler) : QObject(parent), handler_(std::move(handler)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            kv::runGuarded(handler_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> handler_;
};

// The controls of the credit analysis that its activation box switches.
const char *const kControlesAnalise[] = {
    "btnAdicionaAnaliseCredito",
    "btnExcluiAnaliseCredito",
    "gridAnaliseCredito",
    "RG_AlcadaParaAprovacao",
    "RG_DesbloqueioManualInadimplentes",
    "RG_DesbloqueioManualInativos",
    "Grid_Alcadas",
    "Grid_UsuarioAutorizados",
    "SpB_CopiarRegrasAnaliseCredito",
};

} // namespace

// What the tables of the tab cannot say, kept with the editor they act on.
struct CreditoCobranca {
    TF_ParametrosVendaDetalhe &f;

    kv::desc::Engine &e() const { return *f.engine; }

    // --- hours ------------------------------------------------------------------------------

    // Leaving an hour edit: blanks read as zeros, the text must be an hour of
    // the day (00:00 to 23:59), and the hour column takes its fraction of a day
    // when it differs.
    void saiHora(const Hora &h) const
    {
        auto *ed = e().find<kv::DbEdit>(S(h.edit));
        if (!ed)
            return;
        QString texto = ed->displayText();
        texto.replace(QLatin1Char('_'), QLatin1Char('0'));
        bool valida = false;
        const double fracao = RotinasXE::HoraParaFracaoDia(texto, &valida);
        if (!valida) {
            kv::dialogs().warning(S("Atenção! Hora Inválida. Por favor verifique."));
            throw kv::Abort();
        }
        if (f.text(S(h.texto)) != texto)
            poe(f, h.texto, kv::Variant(texto));
        ed->setText(texto);
        const kv::Field &atual = f.row()[S(h.coluna)];
        if (atual.isNull() || atual.asFloat() != fracao)
            poe(f, h.coluna, kv::Variant(fracao));
    }

    // --- section switches ----------------------------------------------------------------------

    // "Ativar Bloqueio por Inadimplência": the situation code waits for "Alterar para".
    void inadimplencia(bool marcado) const
    {
        if (marcado) {
            f.enable(S("DBEdit3"), false);
            f.enable(S("B_Situacao"), false);
        }
    }
    void inatividade() const
    {
        f.enable(S("DBEdit56"), false);
        f.enable(S("btnSituacaoInativo"), false);
    }
    void desbloqueio() const
    {
        f.enable(S("DBEdit8"), false);
        f.enable(S("SpeedButton2"), false);
    }

    // The state of the blocking groups from their boxes (at every show): each
    // box sets its group, its situation code is left as the box's click leaves
    // it, and the "Alterar para" of a checked group then sets the code.
    void bloqueios() const
    {
        const auto grupo = [this](const char *ativar, const char *alterar, const std::function<void(bool)> &situacao) {
            e().applySwitch(S(ativar));
            const bool marcado = f.isChecked(S(ativar));
            situacao(marcado);
            if (marcado)
                e().applySwitch(S(alterar));
        };
        grupo("chkAtivarBloqueioPorInadimplencia", "chkAlterarSituacaoInadimplencia",
              [this](bool marcado) { inadimplencia(marcado); });
        grupo("chkAtivarBloqueioInatividade", "chkAlterarSituacaoInatividade", [this](bool) { inatividade(); });
        grupo("chkDesbloqueioPorInadimplencia", "chkAlterarSituacaoDesbloqueio", [this](bool) { desbloqueio(); });
        for (const char *box : {"chkAtivarAcumulo", "chkAtivarAcumuloMEC"})
            e().applySwitch(S(box));
    }

    // The default routine of the arrears block, when none is given.
    void rotinaPadrao() const
    {
        if (f.text(S("ROTINA_BLOQUEIO_INADIMPLENCIA")).trimmed().isEmpty())
            poe(f, "ROTINA_BLOQUEIO_INADIMPLENCIA", kv::Variant(S(kRotinaPadrao)));
    }

    // --- the due-date reminder's automatic text ----------------------------------------------------

    void autoTextoLembrete(const kv::Variant &codigo) const
    {
        if (codigo.toString().trimmed() == QLatin1String("0")) {
            poe(f, "DESC_AUTO_TEXTO_TITULO", kv::Variant::null());
            return;
        }
        const auto texto = primeiraLinha(S("SELECT NOME FROM KARVO.AUTO_TEXTO WHERE ID_AUTO_TEXTO = :ID "
                                           "AND ID_PROCESSO_NOTIFICACAO = 1"),
                                         {{S("ID"), kv::Variant(codigo.toString().trimmed())}});
        if (texto.empty()) {
            poe(f, "DESC_AUTO_TEXTO_TITULO", kv::Variant::null());
            kv::dialogs().warning(S("ATENÇÃO! Auto Texto não localizado. Por favor verifique."));
            throw kv::Abort();
        }
        poe(f, "DESC_AUTO_TEXTO_TITULO", texto.at(S("NOME")));
    }

    // --- largest accumulation and exposure ---------------------------------------------------------------

    void empresas() const
    {
        sales::subdialogos::usaUmaVez(f, S(sales::subdialogos::kParticipaCreditoCobranca), [](QDialog &d) {
            static_cast<TF_ParametrosVendaDetalheParticipaCreditoCobranca &>(d).Q_EmpresaFilial->open();
        });
    }

    // --- credit analysis: the users of the credit limits ---------------------------------------------

    kv::Query *analise() const { return e().child(S("Q_AnaliseCredito")); }

    // Through the record editor's delete; the editor's row stays its main dataset.
    void excluiAnaliseCredito() const
    {
        kv::Query *q = analise();
        if (!q->active() || q->isEmpty())
            return;
        f.exigeGravacao();
        const auto devolve = qScopeGuard([this, principal = f.MainTable] { f.MainTable = principal; });
        f.ExcluiRegistro(q, true, 0);
    }

    // --- approval tiers and their users -----------------------------------------------------------

    // The tiers and their users, lists of the tab (set once it is built).
    kv::Query *alcadas = nullptr;  // Qr_Alcada_Limite_Credito
    kv::Query *usuarios = nullptr; // Qr_Alcada_Limite_Credito_Usuario

    [[noreturn]] static void recusa(const QString &texto)
    {
        kv::dialogs().warning(texto);
        throw kv::Abort();
    }

    // A row in edit is saved with every save rule and goes on being edited.
    void gravaLinha() const
    {
        if (!f.isEdit())
            return;
        f.Grava();
        f.row().edit();
    }

    // Another tier (not `id`) sharing a value with [inicial, final], bounds included.
    static bool faixaSobreposta(const kv::Variant &id, double inicial, double final_)
    {
        const auto linha = primeiraLinha(S("SELECT COUNT(*) QTDE FROM KARVO_VEN.ALCADA_LIMITE_CREDITO A "
                                           "WHERE A.ID_ALCADA_LIMITE_CREDITO <> :ID "
                                           "AND ((:INICIAL BETWEEN A.VALOR_INICIAL AND A.VALOR_FINAL) "
                                           "OR (:FINAL BETWEEN A.VALOR_INICIAL AND A.VALOR_FINAL) "
                                           "OR (A.VALOR_INICIAL BETWEEN :INICIAL AND :FINAL) "
                                           "OR (A.VALOR_FINAL BETWEEN :INICIAL AND :FINAL))"),
                                         {{S("ID"), kv::Variant(id.isNullOrEmpty() ? -1.0 : id.toDouble())},
                                          {S("INICIAL"), kv::Variant(inicial)},
                                          {S("FINAL"), kv::Variant(final_)}});
        return !linha.empty() && linha.at(S("QTDE")).toDouble() > 0;
    }

    void antesDeGravarAlcada(kv::Dataset &ds) const
    {
        f.exigeGravacao();
        const kv::Field &inicial = ds[S("VALOR_INICIAL")], &final_ = ds[S("VALOR_FINAL")];
        if (inicial.isNull())
            recusa(S("Atenção! É obrigatório informar o Valor Inicial da Alçada."));
        if (final_.isNull())
            recusa(S("Atenção! É obrigatório informar o Valor Final da Alçada."));
        if (inicial.asFloat() > final_.asFloat())
            recusa(S("Atenção! O Valor Final [ ") + final_.asString() + S(" ] não pode ser Menor que Valor Inicial [ ")
                   + inicial.asString() + S(" ]."));
        if (faixaSobreposta(ds[S("ID_ALCADA_LIMITE_CREDITO")].value(), inicial.asFloat(), final_.asFloat()))
            recusa(S("Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!"));
        gravaLinha();
    }

    // The name must be a database user who is an employee, once per tier.
    void validaUsuarioAlcada(const QString &nome) const
    {
        if (nome.trimmed().isEmpty())
            return;
        const auto existe = primeiraLinha(S("SELECT COUNT(*) QTDE FROM ALL_USERS U JOIN KARVO_RH.FUNCIONARIO F "
                                            "ON F.USERNAME = U.USERNAME WHERE UPPER(U.USERNAME) = UPPER(:USUARIO)"),
                                          {{S("USUARIO"), kv::Variant(nome)}});
        if (existe.empty() || existe.at(S("QTDE")).toDouble() == 0) {
            vUsuarioValidado = S("S");
            recusa(S("Usuário não cadastrado!"));
        }
        const auto repetido =
            primeiraLinha(S("SELECT COUNT(*) QTDE FROM KARVO_VEN.ALCADA_LIMITE_CREDITO_USUARIO X "
                            "WHERE X.ID_ALCADA_LIMITE_CREDITO = :ALCADA AND UPPER(X.USUARIO) = UPPER(:USUARIO) "
                            "AND X.ID_ALCADA_LIMITE_CREDITO_USUAR <> :ID"),
                          {{S("ALCADA"), kv::Variant((*alcadas)[S("ID_ALCADA_LIMITE_CREDITO")].asFloat())},
                           {S("USUARIO"), kv::Variant(nome)},
                           {S("ID"), kv::Variant((*usuarios)[S("ID_ALCADA_LIMITE_CREDITO_USUAR")].asFloat())}});
        if (!repetido.empty() && repetido.at(S("QTDE")).toDouble() > 0) {
            vUsuarioValidado = S("S");
            recusa(S("Usuário ") + nome + S(" já cadastrado para a faixa ") + (*alcadas)[S("VALOR_INICIAL")].asString()
                   + S(" a ") + (*alcadas)[S("VALOR_FINAL")].asString() + S("!"));
        }
    }

    void antesDeGravarUsuario(kv::Dataset &ds) const
    {
        f.exigeGravacao();
        kv::Field &usuario = ds[S("USUARIO")];
        if (usuario.asString().trimmed().isEmpty())
            recusa(S("Atenção! É obrigatório informar o Usuário."));
        if (ds[S("OPERACAO")].asString().trimmed().isEmpty())
            recusa(S("Atenção! É obrigatório informar a Operação."));
        if (usuario.asString() != usuario.asString().toUpper())
            usuario.setValue(kv::Variant(usuario.asString().toUpper()));
        validaUsuarioAlcada(usuario.asString());
        gravaLinha();
    }

    // The tiers panel is shown when tiers are used; the limit users' "Aprovar" otherwise.
    void exibeAlcadasAprovacao(int valor) const
    {
        const bool visivel = valor == 1;
        f.setVisibleByName(S("Pn_AlcadaParaAprovacao"), visivel);
        if (auto *grid = e().find<kv::GridView>(S("gridAnaliseCredito")))
            if (const int c = grid->columnOf(S("APROVAR_CREDITO")); c >= 0)
                grid->setColumnVisible(c, !visivel);
        alcadas->close();
        if (visivel)
            alcadas->open();
    }

    void ativaAnaliseCredito() const
    {
        exibeAlcadasAprovacao(int(f.num(S("ALCADA_APROVAR_AVFINANCEIRA"))));
        const bool ativo = f.num(S("ATIVAR_CONTROLE_ANALI_CREDITO")) == 1;
        for (const char *name : kControlesAnalise)
            f.enable(S(name), ativo);
    }

    // A tier with users is not deleted.
    void excluiAlcada() const
    {
        if (usuarios->active() && !usuarios->isEmpty())
            recusa(S("Existe Usuários Autorizados Cadastrado para essa faixa."));
        if (alcadas->active() && !alcadas->isEmpty())
            e().removeCurrent(alcadas->objectName());
    }

    void adicionaUsuarioAlcada() const
    {
        f.exigeGravacao();
        if (!usuarios->active())
            e().bindAndOpen(usuarios->objectName());
        if (!usuarios->isEditing())
            usuarios->append();
        const kv::Variant usuario = abrePesquisa(
            QStringLiteral(
                "SELECT U.USERNAME \"Usuário\", F.NOME \"Nome\" FROM ALL_USERS U JOIN KARVO_RH.FUNCIONARIO F "
                "ON F.USERNAME = U.USERNAME WHERE F.USERNAME IS NOT NULL AND NOT EXISTS (SELECT 1 FROM "
                "KARVO_VEN.ALCADA_LIMITE_CREDITO_USUARIO X WHERE X.USUARIO = U.USERNAME "
                "AND X.ID_ALCADA_LIMITE_CREDITO = %1) ORDER BY U.USERNAME")
                .arg(qint64((*alcadas)[S("ID_ALCADA_LIMITE_CREDITO")].asFloat())),
            1, 1, 1);
        if (usuario.isNullOrEmpty()) {
            usuarios->cancel();
            return;
        }
        (*usuarios)[S("USUARIO")].setValue(usuario);
        usuarios->post();
    }

    void adicionaUsuarioMenu() const
    {
        if (!alcadas->active() || alcadas->isEmpty())
            recusa(S("Atenção! Não existe faixa de Alçada Cadastrado."));
        adicionaUsuarioAlcada();
    }

    void excluiUsuarioAlcada() const
    {
        if (usuarios->active() && !usuarios->isEmpty())
            e().removeCurrent(usuarios->objectName());
    }

    // The credit-analysis rules copied to the company's branches.
    void copiaRegras() const
    {
        const auto temLinhas = [](kv::Query *q) { return q && q->active() && !q->isEmpty(); };
        if (!temLinhas(analise()) && !temLinhas(alcadas) && !temLinhas(usuarios)) {
            kv::dialogs().warning(S("Não existe parametrização para ser copiada."));
            return;
        }
        f.exigeGravacao();
        if (f.row().isEditing()) {
            f.Grava();
            f.row().edit();
        }
        for (kv::Query *q : {analise(), alcadas, usuarios})
            if (q && q->active() && q->isEditing())
                q->post();
        if (!kv::dialogs().yesNo(S("Deseja copiar essas regras para todas as filiais relacionadas a essa empresa?")))
            return;
        try {
            kv::Query q;
            q.setDatabase(&sales::dbxConnection());
            q.setSql(QStringList{S("BEGIN"), S("  KARVO_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO("),
                                 S("    P_CODIGO_EMPRESA => :P_CODIGO_EMPRESA,"),
                                 S("    P_ALCADA_APROVAR_AVFINANCEIRA => :P_ALCADA_APROVAR_AVFINANCEIRA,"),
                                 S("    P_APROVAR_DESBLOQUEIO_INATIVOS => :P_APROVAR_DESBLOQUEIO_INATIVOS,"),
                                 S("    P_APROVAR_DESBLOQ_INADIMPLENTE => :P_APROVAR_DESBLOQ_INADIMPLENTE);"),
                                 S("  COMMIT;"), S("END;")});
            q.paramByName(S("P_CODIGO_EMPRESA")).setAsFloat(f.num(S("CODIGO_EMPRESA")));
            q.paramByName(S("P_ALCADA_APROVAR_AVFINANCEIRA"))
                .setAsInteger(int(f.num(S("ALCADA_APROVAR_AVFINANCEIRA"))));
            q.paramByName(S("P_APROVAR_DESBLOQUEIO_INATIVOS"))
                .setAsInteger(int(f.num(S("APROVAR_DESBLOQUEIO_INATIVOS"))));
            q.paramByName(S("P_APROVAR_DESBLOQ_INADIMPLENTE"))
                .setAsInteger(int(f.num(S("APROVAR_DESBLOQ_INADIMPLENTE"))));
            q.execSQL();
        } catch (const std::exception &erro) {
            kv::dialogs().error(S("Erro ao realizar a copia.\r") + QString::fromUtf8(erro.what()));
            return;
        }
        kv::dialogs().information(S("Copia realizada com sucesso"));
    }

    // "Empresas" and "Reprocessar" of a process, disabled until its box is checked.
    void botoes(const char *grupo, const char *empresas, const char *reprocessar, const char *dica) const
    {
        QWidget *g = e().widget(S(grupo));
        auto *form = g ? qobject_cast<QFormLayout *>(g->layout()) : nullptr;
        if (!form) {
            e().noteMissing(S(grupo));
            return;
        }
        auto *linha = new QWidget(g);
        auto *h = new QHBoxLayout(linha);
        h->setContentsMargins(0, 0, 0, 0);
        auto *b1 = new QPushButton(S("Empresas"), linha);
        b1->setObjectName(S(empresas));
        b1->setToolTip(S("Incluir Empresas que participam do Crédito/Cobrança"));
        auto *b2 = new QPushButton(S("Reprocessar"), linha);
        b2->setObjectName(S(reprocessar));
        b2->setToolTip(S(dica));
        for (QPushButton *b : {b1, b2}) {
            b->setEnabled(false);
            h->addWidget(b);
        }
        h->addStretch();
        form->insertRow(1, linha);
    }

    // Set-up the tables cannot say.
    void afterBuild()
    {
        const auto hora = [this](const Hora &h) {
            auto *ed = e().find<kv::DbEdit>(S(h.edit));
            if (!ed) {
                e().noteMissing(S(h.edit));
                return;
            }
            ed->setInputMask(S("09:99;_"));
            ed->setOnExit([this, h] { saiHora(h); });
        };
        for (const Servico *s : kServicos) {
            hora(s->hora);
            // The job's labels only show what the list read.
            for (const char *name : s->rotulos)
                if (auto *ed = e().find<kv::DbEdit>(S(name))) {
                    somenteLeitura(ed);
                    ed->setFocusPolicy(Qt::NoFocus);
                }
        }
        hora(kHoraLembrete);
        if (QWidget *rotina = e().widget(S("edtRotinaInadimplencia")))
            rotina->installEventFilter(new AoEntrar(rotina, [this] { rotinaPadrao(); }));
        botoes("gbxMaiorAcumulo", "btn_Empresas", "btn_Reprocessar", "Reprocessar Maior Acúmulo");
        botoes("gbxMaiorExposicao", "btn_EmpresasMEC", "btn_ReprocessarMEC", "Reprocessar Maior Exposição Cliente");
        aoClicar(f, "btn_Empresas", [this] { empresas(); });
        aoClicar(f, "btn_EmpresasMEC", [this] { empresas(); });
        aoClicar(f, "btn_Reprocessar",
                 [this] { sales::subdialogos::usaUmaVez(f, S(sales::subdialogos::kReprocessarMaiorAcumulo)); });
        aoClicar(f, "btn_ReprocessarMEC",
                 [this] { sales::subdialogos::usaUmaVez(f, S(sales::subdialogos::kReprocessarMaiorExposicao)); });
        // As created: the blocking groups wait for their boxes.
        bloqueios();

        alcadas = e().child(S("Qr_Alcada_Limite_Credito"));
        usuarios = e().child(S("Qr_Alcada_Limite_Credito_Usuario"));
        if (QWidget *p = e().widget(S("Pn_AlcadaParaAprovacao")))
            p->hide();
        if (auto *rg = e().find<kv::DbRadioGroup>(S("RG_AlcadaParaAprovacao")))
            QObject::connect(rg, &kv::DbRadioGroup::itemClicked, f.engine, [this](int item) {
                kv::runGuarded([this, item] { exibeAlcadasAprovacao(item == 0 ? 1 : 0); });
            });
        if (auto *pc = e().find<kv::PageControl>(S("pgCreditoCobranca")))
            QObject::connect(pc, &QTabWidget::currentChanged, f.engine, [this, pc] {
                if (pc->currentWidget() == e().widget(S("tsAnaliseCredito")))
                    kv::runGuarded([this] { ativaAnaliseCredito(); });
            });
        if (QWidget *pagina = e().widget(S("tsAnaliseCredito")))
            if (auto *form = qobject_cast<QFormLayout *>(pagina->layout())) {
                auto *copiar = new QPushButton(S("Copiar Regras"), pagina);
                copiar->setObjectName(S("SpB_CopiarRegrasAnaliseCredito"));
                copiar->setToolTip(
                    S("Copia as configurações de Análise de Crédito para todas as Empresas do Grupo Matriz/Filial"));
                form->addRow(copiar);
            }
        aoClicar(f, "SpB_CopiarRegrasAnaliseCredito", [this] { copiaRegras(); });
        e().applySwitch(S("chkAtivarControleAnaliseCredito"));
    }
};

namespace {

// The users who follow collection: open database accounts of the users'
// tablespace (no locked or system account) not yet listed for the company;
// each change written at once.
ChildList usuariosCobranca()
{
    ChildList l;
    l.query = S("QParametroUsuarioCobranca");
    l.sql = {S("SELECT C.CODIGO_EMPRESA, C.USUARIO FROM KARVO_VEN.PARAMETROS_USUARIO_COBRANCA C"),
             S("WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA ORDER BY C.USUARIO")};
    l.updateTable = S("KARVO_VEN.PARAMETROS_USUARIO_COBRANCA");
    l.keyField = S("CODIGO_EMPRESA;USUARIO");
    l.binding = ChildBinding::ShowSequence;
    l.write = ChildWrite::AfterPost;
    l.section = S("tsAcompanhamentoCobranca");
    l.grid = S("gridUsuarioCobranca");
    l.columns = {{S("USUARIO"), S("Usuário")}};
    l.addButton = S("btn_Add_Usuario");
    l.removeButton = S("btn_Del_Usuario");
    l.addHint = S("Inclui Usuário");
    l.removeHint = S("Exclui Usuário");
    l.addSql = S("SELECT U.USERNAME \"Usuário\" FROM DBA_USERS U WHERE U.ACCOUNT_STATUS = 'OPEN' "
                 "AND U.DEFAULT_TABLESPACE = 'USERS' AND NOT EXISTS (SELECT 1 FROM "
                 "KARVO_VEN.PARAMETROS_USUARIO_COBRANCA C WHERE C.USUARIO = U.USERNAME "
                 "AND C.CODIGO_EMPRESA = {empresa}) ORDER BY U.USERNAME");
    l.addDefaultOperator = 2;
    l.removeQuestion = S("Você tem certeza que deseja excluir o registro?");
    l.removeIcon = kv::MessageKind::Confirmation;
    l.removeNoAborts = false;
    return l;
}

// The users who request and approve credit limits: database users who are
// employees, not yet listed for the company; each change written at once.
ChildList limitesCredito(CreditoCobranca *c)
{
    ChildList l;
    l.query = S("Q_AnaliseCredito");
    l.sql = {S("SELECT * FROM KARVO_VEN.PERMISSAO_ANALISE_CREDITO"),
             S("WHERE codigo_empresa = :CODIGO_EMPRESA ORDER BY USUARIO")};
    l.updateTable = S("KARVO_VEN.PERMISSAO_ANALISE_CREDITO");
    l.keyField = S("ID_PERMISSAO_CREDITO");
    l.sequence = S("KARVO_VEN.SQ_PERMISSAO_ANALISE_CREDITO");
    l.binding = ChildBinding::ShowSequence;
    l.write = ChildWrite::AfterPost;
    l.defaults = {{S("SOLICITAR_CREDITO"), kv::Variant(0)}, {S("APROVAR_CREDITO"), kv::Variant(0)}};
    l.section = S("gbxLimitesCredito");
    l.grid = S("gridAnaliseCredito");
    l.columns = {{S("USUARIO"), S("Usuário")},
                 {S("SOLICITAR_CREDITO"), S("Solicitar"), ChildColumnKind::Check},
                 {S("APROVAR_CREDITO"), S("Aprovar"), ChildColumnKind::Check}};
    l.addButton = S("btnAdicionaAnaliseCredito");
    l.removeButton = S("btnExcluiAnaliseCredito");
    l.addCaption = S("Adiciona");
    l.removeCaption = S("Exclui");
    l.addSql = S("SELECT U.USERNAME \"Usuário\" FROM ALL_USERS U JOIN KARVO_RH.FUNCIONARIO F "
                 "ON F.USERNAME = U.USERNAME WHERE NOT EXISTS (SELECT 1 FROM "
                 "KARVO_VEN.PERMISSAO_ANALISE_CREDITO P WHERE P.USUARIO = U.USERNAME "
                 "AND P.CODIGO_EMPRESA = {empresa}) ORDER BY U.USERNAME");
    l.addDuplicate = S("Usuário Já Selecionado, Selecione Outro!");
    l.addReopens = false;
    l.onRemove = [c] { c->excluiAnaliseCredito(); };
    return l;
}

// The approval tiers (of every company): value ranges edited in their grid,
// each row written as it is posted; the menu's keys act in the grid.
ChildList alcadas(CreditoCobranca *c)
{
    ChildList l;
    l.query = S("Qr_Alcada_Limite_Credito");
    l.sql = {S("SELECT id_alcada_limite_credito, valor_inicial, valor_final"),
             S("FROM karvo_ven.alcada_limite_credito ORDER BY valor_inicial ASC")};
    l.updateTable = S("KARVO_VEN.ALCADA_LIMITE_CREDITO");
    l.keyField = S("ID_ALCADA_LIMITE_CREDITO");
    l.sequence = S("KARVO_VEN.SQ_ALCADA_LIMITE_CREDITO");
    l.companyColumn.clear();
    l.binding = ChildBinding::None;
    l.write = ChildWrite::AfterPost;
    l.beforePost = [c](kv::Dataset &ds) { c->antesDeGravarAlcada(ds); };
    l.section = S("Pn_AlcadaParaAprovacao");
    l.grid = S("Grid_Alcadas");
    const QString valor = S("##,###,##0.00");
    l.columns = {{S("ID_ALCADA_LIMITE_CREDITO"), S("ID")},
                 {S("VALOR_INICIAL"), S("Valor Inicial"), ChildColumnKind::Edited, {}, {}, valor},
                 {S("VALOR_FINAL"), S("Valor Final"), ChildColumnKind::Edited, {}, {}, valor}};
    l.menu = S("PopupMenu5");
    const QString tiers = l.query;
    l.menuItems = {
        {S("MenuItem4"), S("Ad&iciona"), QKeySequence(Qt::Key_Insert), [c, tiers] { c->e().appendRow(tiers); }},
        {S("MenuItem5"), S("Modi&fica"), QKeySequence(Qt::Key_Return), [c, tiers] { c->e().editRow(tiers); }},
        {S("MenuItem6"), S("Excl&ui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), [c] { c->excluiAlcada(); }},
    };
    return l;
}

// The users of a tier and what each does ("A" "Aprovação", "V" "Visto"),
// beside the tiers; choosing the operation posts the user.
ChildList usuariosAlcada(CreditoCobranca *c)
{
    ChildList l;
    l.query = S("Qr_Alcada_Limite_Credito_Usuario");
    l.sql = {S("SELECT id_alcada_limite_credito_usuar, id_alcada_limite_credito, usuario, operacao"),
             S("FROM karvo_ven.alcada_limite_credito_usuario"),
             S("WHERE id_alcada_limite_credito = :ID_ALCADA_LIMITE_CREDITO ORDER BY usuario")};
    l.updateTable = S("KARVO_VEN.ALCADA_LIMITE_CREDITO_USUARIO");
    l.keyField = S("ID_ALCADA_LIMITE_CREDITO_USUAR");
    l.sequence = S("KARVO_VEN.SQ_ALCADA_LIMITE_CREDITO_USUAR");
    l.companyColumn.clear();
    l.binding = ChildBinding::Master;
    l.master = S("Qr_Alcada_Limite_Credito");
    l.masterKey = S("ID_ALCADA_LIMITE_CREDITO");
    l.write = ChildWrite::AfterPost;
    l.defaults = {{S("OPERACAO"), kv::Variant(S("A"))}};
    l.afterInsert = [](kv::Dataset &) { vUsuarioValidado = S("N"); };
    l.beforePost = [c](kv::Dataset &ds) { c->antesDeGravarUsuario(ds); };
    l.afterWrite = [](kv::Dataset &) { vUsuarioValidado = S("N"); };
    l.section = S("Pn_AlcadaParaAprovacao");
    l.grid = S("Grid_UsuarioAutorizados");
    l.beside = S("Qr_Alcada_Limite_Credito");
    l.columns = {{S("USUARIO"), S("Usuário"), ChildColumnKind::Edited},
                 {S("OPERACAO"),
                  S("Operação"),
                  ChildColumnKind::Choice,
                  {S("Aprovação"), S("Visto")},
                  {kv::Variant(S("A")), kv::Variant(S("V"))}}};
    l.menu = S("PopupMenu6");
    l.menuItems = {
        {S("MenuItem7"), S("Ad&iciona"), QKeySequence(Qt::Key_Insert), [c] { c->adicionaUsuarioMenu(); }},
        {.name = S("MenuItem8"), .caption = S("Modi&fica"), .visible = false},
        {S("MenuItem9"), S("Excl&ui"), QKeySequence(Qt::CTRL | Qt::Key_Delete), [c] { c->excluiUsuarioAlcada(); }},
    };
    return l;
}

// A process's " Serviço " group: the job's number, last and next run, and its hour.
void servico(std::vector<FieldRow> &campos, const Servico &s)
{
    campos.push_back(edit(s.grupo, "ID Job", s.job, s.rotulos[0]));
    campos.push_back(edit(s.grupo, "Última Execução", s.ultima, s.rotulos[1]));
    campos.push_back(edit(s.grupo, "Próxima Execução", s.proxima, s.rotulos[2]));
    campos.push_back(edit(s.grupo, "Horário Execução", s.hora.texto, s.hora.edit));
}

} // namespace

Tab creditoCobranca(TF_ParametrosVendaDetalhe &f)
{
    auto *c = new CreditoCobranca{f};
    QObject::connect(f.engine, &QObject::destroyed, [c] { delete c; });

    Tab t;
    t.name = S("TabSheet9");
    t.caption = S("Crédito e Cobrança");
    t.sections = {
        paginas("pgCreditoCobranca"),
        pagina("tsBloqueioDesbloqueio", "Bloqueio / Desbloqueio Cliente", "pgCreditoCobranca"),
        grupo("gbxPontualidade", "", "tsBloqueioDesbloqueio"),
        grupo("gbxServicoPontualidade", " Serviço ", "gbxPontualidade"),
        grupo("gbxInadimplencia", "", "tsBloqueioDesbloqueio"),
        grupo("gbxSituacaoInadimplencia", "Situação do Cliente", "gbxInadimplencia"),
        grupo("gbxServicoInadimplencia", " Serviço ", "gbxInadimplencia"),
        grupo("gbxInatividade", "", "tsBloqueioDesbloqueio"),
        grupo("gbxSituacaoInatividade", "Situação do Cliente", "gbxInatividade"),
        grupo("gbxServicoInatividade", " Serviço ", "gbxInatividade"),
        grupo("gbxDesbloqueio", "", "tsBloqueioDesbloqueio"),
        grupo("gbxSituacaoDesbloqueio", "Situação Cliente", "gbxDesbloqueio"),
        grupo("gbxOutrosControles", " Outros Controles ", "tsBloqueioDesbloqueio"),
        pagina("tsMaiorAcumulo", "Maior Acúmulo (CISP) / Maior Exposição Cliente", "pgCreditoCobranca"),
        grupo("gbxMaiorAcumulo", "", "tsMaiorAcumulo"),
        grupo("gbxServicoMAC", " Serviço ", "gbxMaiorAcumulo"),
        grupo("gbxMaiorExposicao", "", "tsMaiorAcumulo"),
        grupo("gbxServicoMEC", " Serviço ", "gbxMaiorExposicao"),
        pagina("tsAnaliseCredito", "Análise Crédito", "pgCreditoCobranca"),
        grupo("gbxLimitesCredito", "Limites de Crédito", "tsAnaliseCredito"),
        grupo("Pn_AlcadaParaAprovacao", "Alçadas Para Aprovação", "tsAnaliseCredito"),
        pagina("tsAcompanhamentoCobranca", "Acompanhamento de Cobrança", "pgCreditoCobranca"),
        pagina("tsLembreteVencimento", "Lembrete Vencimento", "pgCreditoCobranca"),
        grupo("gbxLembrete", "", "tsLembreteVencimento"),
    };

    std::vector<FieldRow> &campos = t.fields;
    // Punctuality.
    campos.push_back(caixa("gbxPontualidade", "Ativar Controle de Política Pontualidade  ",
                           "ATIVA_POLITICA_PONTUALIDADE", "chkAtivarControlePontualidade"));
    servico(campos, kPontualidade);
    // Blocking for arrears.
    campos.insert(
        campos.end(),
        {
            caixa("gbxInadimplencia", "Ativar Bloqueio por Inadimplência", "PROCESSA_BLOQUEIO_AUTOMATICO",
                  "chkAtivarBloqueioPorInadimplencia"),
            edit("gbxInadimplencia", "Motivo Bloqueio", "MOTIVO_AUTO_BLOQUEIO", "edtMotivoBloqueio"),
            edit("gbxInadimplencia", "Dias Atraso ", "LIMITE_ATRASO_BLOQUEIO", "edtDiasAtraso"),
            caixa("gbxSituacaoInadimplencia", "Alterar para", "ALTERAR_SITUACAO_BLOQUEIO_AUT",
                  "chkAlterarSituacaoInadimplencia"),
            codigo("gbxSituacaoInadimplencia", "", "CODIGO_SITUACAO", "DBEdit3", "B_Situacao", "DESCRICAO_SITUACAO"),
            edit("gbxInadimplencia", "Rotina", "ROTINA_BLOQUEIO_INADIMPLENCIA", "edtRotinaInadimplencia"),
            caixa("gbxInadimplencia", "Bloqueio em Rede de Lojas", "BLOQUEIO_REDE", "dbChkBloqueioEmRede"),
            caixa("gbxInadimplencia", "Executa Bloqueio Somente em Dias Úteis", "EXECUTA_BLOQUEIO_DIAS_UTEIS",
                  "chkExecutaBloqueioDiasUteis"),
        });
    servico(campos, kInadimplencia);
    // Blocking for inactivity.
    campos.insert(campos.end(), {
                                    caixa("gbxInatividade", "Ativar Bloqueio por Inatividade",
                                          "PROCESSA_BLOQUEIO_INATIVIDADE", "chkAtivarBloqueioInatividade"),
                                    edit("gbxInatividade", "Ultima Compra realizada a mais de (Mêses)",
                                         "ULTIMA_COMPRA_REALIZADA", "edtUltimaCompraRealizada"),
                                    edit("gbxInatividade", "Desbloqueado a mais de (Dias)",
                                         "QUANTIDADE_DIAS_DESBLOQUEADO", "edtQtdDiasDesbloqueado"),
                                    caixa("gbxSituacaoInatividade", "Alterar para", "ALTERAR_SITUACAO_BLOQUEIO_INA",
                                          "chkAlterarSituacaoInatividade"),
                                    codigo("gbxSituacaoInatividade", "", "CODIGO_SITUACAO_INATIVO", "DBEdit56",
                                           "btnSituacaoInativo", "DESCRICAO_SITUACAO_INATIVO"),
                                });
    servico(campos, kInatividade);
    // Automatic unblocking and the other controls.
    campos.insert(
        campos.end(),
        {
            caixa("gbxDesbloqueio", "Ativar Desbloqueio por Inadimplência", "PROCESSA_AUTO_DESBLOQUEIO",
                  "chkDesbloqueioPorInadimplencia"),
            edit("gbxDesbloqueio", "Motivo Desbloqueio", "MOTIVO_AUTO_DESBLOQUEIO", "DBEdit7"),
            caixa("gbxDesbloqueio", "Desbloqueio em Rede de Lojas", "DESBLOQUEIO_REDE", "DBCheckBox10"),
            caixa("gbxDesbloqueio", "Validar Existência Títulos Vencidos", "VALIDAR_EXISTENCIA_TITULOS_VEN",
                  "DBChkValidarExistenciaTitulosVencidos"),
            caixa("gbxSituacaoDesbloqueio", "Alterar para", "ALTERAR_SITUACAO_DESBLOQUEIO",
                  "chkAlterarSituacaoDesbloqueio"),
            codigo("gbxSituacaoDesbloqueio", "", "CODIGO_SITUACAO_DESBLOQUEIO", "DBEdit8", "SpeedButton2",
                   "DESCRICAO_SITUACAO_DESBLOQUEIO"),
            codigo("gbxOutrosControles", "Situação Cliente Pré Cadastrado", "COD_SIT_CLI_PRECAD", "DBEdit83",
                   "btn_sitcliprecad", "DESC_SIT_CLI_PRECAD"),
            caixa("gbxOutrosControles", "Bloquear Cliente na Alteração", "BLOQUEIO_CLIENTE_ALTERA", "DBCheckBox4"),
            // Largest accumulation and largest exposure.
            caixa("gbxMaiorAcumulo", "Ativar Processamento do Maior Acúmulo (CISP)", "PROCESSA_MAIOR_ACUMULO",
                  "chkAtivarAcumulo"),
        });
    servico(campos, kMaiorAcumulo);
    campos.push_back(caixa("gbxMaiorExposicao", "Ativar Processamento do Maior Exposição Cliente",
                           "PROCESSA_MAIOR_EXPOSICAO", "chkAtivarAcumuloMEC"));
    servico(campos, kMaiorExposicao);
    // Collection follow-up and the due-date reminder.
    campos.insert(campos.end(),
                  {
                      rotulo("tsAcompanhamentoCobranca", "Comentários", "lblComentarios"),
                      caixa("tsAcompanhamentoCobranca", "Permitir exclusão pelo usuário que criou",
                            "BO_PERMITE_USUARIO_EXCLUIR", "DBPermiteUsuarioExcluir"),
                      caixa("tsAcompanhamentoCobranca", "Permitir que outros usuários excluam comentários",
                            "BO_PERMITE_OUTROS_EXCLUIR", "DBPermiteOutroExcluir"),
                      caixa("tsLembreteVencimento", "Notificar Automaticamente Clientes com Títulos Vencendo no Dia",
                            "NOTIFICAR_TITULO_VENCENDO", "chkJob"),
                      edit("gbxLembrete", "Horário Notificaçao", kHoraLembrete.texto, kHoraLembrete.edit),
                      codigo("gbxLembrete", "Auto Texto", "ID_AUTO_TEXTO", "edtAutoTextoLembrete",
                             "btnAutoTextoLembrete", "DESC_AUTO_TEXTO_TITULO"),
                  });

    // Credit analysis.
    const QStringList aprovacao{S("Não Aprovar"), S("Somente Vistar"), S("Necessita Aprovação")};
    const QList<kv::Variant> valoresAprovacao{kv::Variant(0), kv::Variant(1), kv::Variant(2)};
    campos.insert(
        campos.end(),
        {
            caixa("tsAnaliseCredito", "Ativar Controle de Análise de Crédito", "ATIVAR_CONTROLE_ANALI_CREDITO",
                  "chkAtivarControleAnaliseCredito"),
            radio("tsAnaliseCredito", "Alçadas para Aprovação", "ALCADA_APROVAR_AVFINANCEIRA", "RG_AlcadaParaAprovacao",
                  {S("Utiliza"), S("Não Utiliza")}, {kv::Variant(1), kv::Variant(0)}, 2),
            radio("tsAnaliseCredito", "Desbloqueio Manual Inadimplentes", "APROVAR_DESBLOQ_INADIMPLENTE",
                  "RG_DesbloqueioManualInadimplentes", aprovacao, valoresAprovacao, 3),
            radio("tsAnaliseCredito", "Desbloqueio Manual Inativos", "APROVAR_DESBLOQUEIO_INATIVOS",
                  "RG_DesbloqueioManualInativos", aprovacao, valoresAprovacao, 3),
        });

    // Customer situations: an unknown code only leaves the description empty.
    const auto situacao = [](const char *control, const char *column, const char *description) {
        return Lookup{.control = S(control),
                      .column = S(column),
                      .steps = {busca("KARVO_FIN.SITUACAO_CLIENTE", "DESCRICAO", "CODIGO_SITUACAO", description)}};
    };
    t.lookups = {
        situacao("DBEdit3", "CODIGO_SITUACAO", "DESCRICAO_SITUACAO"),
        situacao("DBEdit8", "CODIGO_SITUACAO_DESBLOQUEIO", "DESCRICAO_SITUACAO_DESBLOQUEIO"),
        situacao("DBEdit56", "CODIGO_SITUACAO_INATIVO", "DESCRICAO_SITUACAO_INATIVO"),
        situacao("DBEdit83", "COD_SIT_CLI_PRECAD", "DESC_SIT_CLI_PRECAD"),
        {.control = S("edtAutoTextoLembrete"),
         .column = S("ID_AUTO_TEXTO"),
         .steps = {busca("KARVO.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "DESC_AUTO_TEXTO_TITULO")},
         .custom = [c](const kv::Variant &codigo) { c->autoTextoLembrete(codigo); }},
    };
    const char *situacoes =
        "SELECT codigo_situacao \"Código\", descricao \"Descrição\" FROM karvo_fin.situacao_cliente";
    t.searches = {
        {"B_Situacao", "DBEdit3", "CODIGO_SITUACAO", situacoes, false, 1, 2, 1},
        {"SpeedButton2", "DBEdit8", "CODIGO_SITUACAO_DESBLOQUEIO", situacoes, false, 1, 2, 1},
        {"btnSituacaoInativo", "DBEdit56", "CODIGO_SITUACAO_INATIVO", situacoes, false, 1, 2, 1},
        {"btn_sitcliprecad", "DBEdit83", "COD_SIT_CLI_PRECAD", situacoes, false, 1, 2, 1},
        {"btnAutoTextoLembrete", "edtAutoTextoLembrete", "ID_AUTO_TEXTO",
         "SELECT /*PRG #4087*/ ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO \"Assunto\" "
         "FROM KARVO.AUTO_TEXTO ATXT WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 1 ORDER BY ATXT.ID_AUTO_TEXTO ASC",
         false, 1, 2, 1},
    };

    Switch inadimplencia{"chkAtivarBloqueioPorInadimplencia",
                         {"dbChkBloqueioEmRede", "edtMotivoBloqueio", "edtDiasAtraso", "edtHoraInadimplencia",
                          "chkAlterarSituacaoInadimplencia", "chkExecutaBloqueioDiasUteis", "edtRotinaInadimplencia"}};
    inadimplencia.onClick = [c](bool marcado) {
        c->rotinaPadrao();
        c->inadimplencia(marcado);
    };
    Switch inatividade{
        "chkAtivarBloqueioInatividade",
        {"chkAlterarSituacaoInatividade", "edtHoraInatividade", "edtUltimaCompraRealizada", "edtQtdDiasDesbloqueado"}};
    inatividade.onClick = [c](bool) { c->inatividade(); };
    Switch desbloqueio{"chkDesbloqueioPorInadimplencia", {"DBCheckBox10", "DBEdit7", "chkAlterarSituacaoDesbloqueio"}};
    desbloqueio.onClick = [c](bool) { c->desbloqueio(); };
    Switch rede{"DBCheckBox10", {}};
    rede.onClick = [&f](bool marcado) { f.setVisibleByName(S("DBChkValidarExistenciaTitulosVencidos"), marcado); };
    t.switches = {
        {"chkAtivarControlePontualidade", {"edtHoraPontualidade"}},
        inadimplencia,
        {"chkAlterarSituacaoInadimplencia", {"DBEdit3", "B_Situacao"}},
        inatividade,
        {"chkAlterarSituacaoInatividade", {"DBEdit56", "btnSituacaoInativo"}},
        desbloqueio,
        {"chkAlterarSituacaoDesbloqueio", {"DBEdit8", "SpeedButton2"}},
        rede,
        {"chkAtivarAcumulo", {"btn_Empresas", "btn_Reprocessar", "edtHrExec"}},
        {"chkAtivarAcumuloMEC", {"btn_EmpresasMEC", "btn_ReprocessarMEC", "edtHrExecMEC"}},
        {"chkJob", {"edtHoraLembreteTitulo", "edtAutoTextoLembrete", "btnAutoTextoLembrete"}},
        {"DBPermiteOutroExcluir", {"btn_Add_Usuario", "btn_Del_Usuario"}},
        {"chkAtivarControleAnaliseCredito", QStringList(std::begin(kControlesAnalise), std::end(kControlesAnalise))},
    };
    t.children = {usuariosCobranca(), limitesCredito(c), alcadas(c), usuariosAlcada(c)};
    t.routines = {
        {S("HabilitaPontualidade"), [&f] { f.engine->applySwitch(S("chkAtivarControlePontualidade")); }},
        {S("HabilitaJobNotificacao"), [&f] { f.engine->applySwitch(S("chkJob")); }},
        {S("HabilitaBloqueios"), [c] { c->bloqueios(); }},
    };
    t.handMade = {"SpB_CopiarRegrasAnaliseCredito", "btn_Empresas", "btn_Reprocessar", "btn_EmpresasMEC",
                  "btn_ReprocessarMEC"};
    t.afterBuild = [c](QWidget *) { c->afterBuild(); };
    return comCamposDaTabela(std::move(t));
}

} // namespace sales::abas
