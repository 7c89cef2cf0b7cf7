/*
 * Fills an existing ERP schema with a small, fixed set of companies, clients, products, trucks and
 * orders. build writes the shared master rows first, then for each company its own rows and one
 * order for each case number from 1 to kCasos, with items and, for some cases, an integration
 * record. The arrays at the top are tied to later inserts by position and by number, so a changed
 * code has to be followed through build. Order dates count back from hoje. parametrosNfe is a
 * separate step that replaces its rows and can be repeated, while build inserts under fixed keys
 * without looking for existing rows.
 */
#include "standin/erpdb/demo/DemoData.h"

#include "standin/erpdb/Builder.h"

#include <QDateTime>
#include <QVariantMap>

namespace standin::erpdb::demo {

namespace {

// razao fills both RAZAO_SOCIAL and NOME_FANTASIA. A null filtro does more than leave one column
// empty: build and parametrosNfe then write no parameter row at all for the company.
struct Empresa {
    int codigo;
    const char *razao;
    const char *uf;
    const char *filtro; // ROTEIRIZAR_PEDIDOS_FILTRO
};

// The filters E, F and T each occur at least once. The last company has none, yet it still gets
// its company row, warehouse, database link and the full set of orders, so a reader of orders can
// meet a company without parameters.
const Empresa kEmpresas[] = {
    {kEmpresaRoteirizador, "FRIGORIFICO MODELO LTDA", "SP", "E"},
    {kEmpresaVisilog, "FRIGORIFICO VISILOG LTDA", "MG", "E"},
    {kEmpresaPathfind, "FRIGORIFICO PATHFIND LTDA", "PR", "F"},
    {kEmpresaRavex, "FRIGORIFICO RAVEX LTDA", "SP", "E"},
    {kEmpresaRoadnet, "FRIGORIFICO ROADNET LTDA", "RS", "T"},
    {kEmpresaSemParametros, "ENTREPOSTO SEM PARAMETROS LTDA", "SP", nullptr},
};

// Text fields may be null and go through texto() on insert. The coordinates are QVariant rather
// than double because 0 is a real coordinate and could not mark a missing one.
struct Cliente {
    int codigo;
    const char *razao;
    const char *fantasia;
    const char *cgc;
    const char *endereco;
    const char *numero;
    const char *bairro;
    const char *cidade;
    const char *uf;
    const char *cep;
    // Has to equal the row's position in kClientes plus one, because build numbers the clients'
    // entities by position.
    int entidade;
    // Key of a KARVO_FIN.TIPO_CLIENTE row that build inserts: 1 is VAREJO, 2 is ATACADO.
    int tipo;
    // Key of a KARVO_FIN.REGIAO_VENDA row that build inserts: 1 is CAPITAL, 2 is INTERIOR.
    int regiao;
    QVariant latitude;
    QVariant longitude;
};

// Two clients have coordinates and two have none, and the second also lacks a street number, so
// both the filled and the null form of these columns occur. Keep the order: telefones and the
// entity numbers in build follow it.
const Cliente kClientes[] = {
    {kClienteAtacado, "ATACADO BOM PRECO LTDA", "BOM PRECO", "12.345.678/0001-90", "AV. DAS NACOES", "1500", "CENTRO",
     "SAO PAULO", "SP", "01310-100", 1, 2, 1, -23.561684, -46.655981},
    {kClienteVarejo, "MERCADO SÃO JOÃO ME", "SAO JOAO", "98.765.432/0001-10", "RUA SÃO JOÃO", nullptr, "VILA NOVA",
     "CAMPINAS", "SP", "13015-000", 2, 1, 2, QVariant(), QVariant()},
    {kClienteRemessa, "REDE COMPRE BEM S.A.", "COMPRE BEM", "11.222.333/0001-44", "RUA DA MATRIZ", "10",
     "JARDIM AMERICA", "CURITIBA", "PR", "80010-000", 3, 2, 1, -25.428954, -49.267137},
    {kClienteBloqueado, "AÇOUGUE BLOQUEADO LTDA", "BLOQUEADO", "55.666.777/0001-88", "RUA SEM SAIDA", "7", "INDUSTRIAL",
     "BELO HORIZONTE", "MG", "30110-000", 4, 1, 2, QVariant(), QVariant()},
};

// The columns in which the order lines of the mixed order differ. Quantities and weights are
// QVariant because null and 0 are different input: the second row of kItensMistos has a dispatched
// quantity of 0, the third has none.
struct Item {
    int produto;
    int expedido;
    const char *tipo; // TIPO_UNIDADE_MEDIDA
    QVariant quantidade;
    QVariant quantidadeExpedido;
    QVariant quantidadePeso;
    const char *modo;   // MODO_EMBARQUE
    QVariant pesoMedio; // PESO_MEDIO_ESTOQUE
    double valorUnitario;
    const char *rotulo;
};

// An invalid QVariant, used where a column is to hold no value.
QVariant nulo()
{
    return QVariant();
}

// Items of every unit, weight and value rule (products: 1 sold by the unit and
// weighed in KG, 2 by the unit without weight, 3 by the kilogram).
const Item kItensMistos[] = {
    {1, 1, "U", 4, 3, 7.2, "N", nulo(), 10, nullptr},
    {2, 1, "U", 5, 0, nulo(), "B", 2, 3.3333, nullptr},
    {3, 0, "K", 12, nulo(), nulo(), nullptr, nulo(), 2, nullptr},
    {3, 0, "K", 3, nulo(), nulo(), nullptr, 5, 1, nullptr},
    {1, 0, "U", nulo(), nulo(), nulo(), nullptr, nulo(), 4, nullptr},
    {1, 0, "U", 2, nulo(), nulo(), nullptr, nulo(), 4, nullptr},
    {2, 0, "K", 4, nulo(), nulo(), nullptr, nulo(), 1.5, nullptr},
    {3, 1, "K", 10, nulo(), 9.5, nullptr, nulo(), 2, nullptr},
    {2, 0, "U", 1, nulo(), nulo(), nullptr, nulo(), 5, "ETQ-0001"},
};

// Keeps a null pointer apart from an empty string and decodes the literal as UTF-8, which the
// accented names need. The number "1500" becomes a string, while the null number of the second
// client becomes an invalid QVariant.
QVariant texto(const char *s)
{
    return s ? QVariant(QString::fromUtf8(s)) : QVariant();
}

// Writes the two plain lines that every order outside the mixed case gets: 10 units of product 1
// at 12.5 and 25.4 of product 3 by the kilogram at 31.9. With rotulados set, an order numbered 70
// would carry the labels ETQ-70 and ETQ-70-2, distinct within the order and between orders;
// otherwise both labels are null.
void itens(Builder &b, int pedidoNumero, bool rotulados)
{
    b.insert(QStringLiteral("KARVO_VEN.ITEM_PEDIDO"),
             {{"SEQUENCIAL_PEDIDO", pedidoNumero},
              {"SEQUENCIAL_ITEM", 1},
              {"CODIGO_PRODUTO", 1},
              {"QUANTIDADE", 10},
              {"EXPEDIDO", 0},
              {"TIPO_UNIDADE_MEDIDA", "U"},
              {"VALOR_UNITARIO", 12.5},
              {"ROTULO", rotulados ? QVariant(QStringLiteral("ETQ-%1").arg(pedidoNumero)) : QVariant()}});
    b.insert(QStringLiteral("KARVO_VEN.ITEM_PEDIDO"),
             {{"SEQUENCIAL_PEDIDO", pedidoNumero},
              {"SEQUENCIAL_ITEM", 2},
              {"CODIGO_PRODUTO", 3},
              {"QUANTIDADE", 25.4},
              {"EXPEDIDO", 0},
              {"TIPO_UNIDADE_MEDIDA", "K"},
              {"VALOR_UNITARIO", 31.9},
              {"ROTULO", rotulados ? QVariant(QStringLiteral("ETQ-%1-2").arg(pedidoNumero)) : QVariant()}});
}

} // namespace

// Needs the tables and the KARVO_USER role to exist beforehand. Most masters are written before
// the rows that name them, but not all: employees name companies whose rows follow much later. An
// empty outputFolder is stored as null, not as an empty path.
void build(const QSqlDatabase &db, const QDate &hoje, const QString &outputFolder)
{
    Builder b(db);

    // Covers each UF used by the companies, clients, delivery place and truck plates below; a new
    // row in another state needs its entry here.
    const char *const estados[][2] = {
        {"SP", "SAO PAULO"}, {"MG", "MINAS GERAIS"}, {"PR", "PARANA"}, {"RS", "RIO GRANDE DO SUL"}, {"EX", "EXTERIOR"}};
    for (const auto &e : estados)
        b.insert(QStringLiteral("KARVO_MAT.ESTADO"), {{"UF", e[0]}, {"NOME", e[1]}});
    // Cliente::tipo picks between these two codes.
    b.insert(QStringLiteral("KARVO_FIN.TIPO_CLIENTE"), {{"CODIGO_TIPO_CLIENTE", 1}, {"DESCRICAO", "VAREJO"}});
    b.insert(QStringLiteral("KARVO_FIN.TIPO_CLIENTE"), {{"CODIGO_TIPO_CLIENTE", 2}, {"DESCRICAO", "ATACADO"}});
    // What the invoice cancellation of every company's sales parameters takes
    // (a new row of the sales-parameter editor needs both).
    b.insert(QStringLiteral("KARVO_FIN.TIPO_BAIXA"),
             {{"CODIGO_TIPO_BAIXA", 1}, {"DESCRICAO", "CANCELAMENTO DE NOTA FISCAL"}, {"TIPO", "N"}});
    // Its code 1 is what CODIGO_INSTRUCAO_CANCELAMENTO names in each parameter row, just as
    // CODIGO_BAIXA_CANCELAMENTO_NOTA names the settlement type above.
    b.insert(QStringLiteral("KARVO_FIN.INSTRUCAO_COBRANCA"), {{"CODIGO_INSTRUCAO_COBRANCA", 1},
                                                              {"DESCRICAO", "BAIXA POR CANCELAMENTO"},
                                                              {"GERA_ESTORNO_COMISSAO", 0},
                                                              {"GERA_REMESSA", 1},
                                                              {"TIPO_COMPLEMENTO", "C"}});
    b.insert(QStringLiteral("KARVO_FIN.REGIAO_VENDA"), {{"SEQUENCIAL_REGIAO_VENDA", 1}, {"NOME", "CAPITAL"}});
    b.insert(QStringLiteral("KARVO_FIN.REGIAO_VENDA"), {{"SEQUENCIAL_REGIAO_VENDA", 2}, {"NOME", "INTERIOR"}});
    // The representatives are active entities: the agents' lists of the sales
    // parameters offer those whose entity they find.
    b.insert(QStringLiteral("KARVO_VEN.ENTIDADE"),
             {{"ID_ENTIDADE", 61}, {"CODIGO_ENTIDADE", 61}, {"NOME", "JOSÉ DA CONCEIÇÃO VENDAS ME"}, {"ATIVA", 1}});
    b.insert(QStringLiteral("KARVO_VEN.ENTIDADE"),
             {{"ID_ENTIDADE", 62}, {"CODIGO_ENTIDADE", 62}, {"NOME", "MARIA REPRESENTAÇÕES LTDA"}, {"ATIVA", 1}});
    // Representatives 1 and 2 are the two values that the expression 1 + c % 2 gives the orders,
    // so the codes must stay consecutive from 1.
    b.insert(QStringLiteral("KARVO_FIN.REPRESENTANTE"), {{"CODIGO_REPRESENTANTE", 1},
                                                         {"NOME_FANTASIA", "JOSE VENDAS"},
                                                         {"RAZAO_SOCIAL", "JOSÉ DA CONCEIÇÃO VENDAS ME"},
                                                         {"ID_ENTIDADE", 61}});
    b.insert(QStringLiteral("KARVO_FIN.REPRESENTANTE"), {{"CODIGO_REPRESENTANTE", 2},
                                                         {"NOME_FANTASIA", "MARIA REPRESENTACOES"},
                                                         {"RAZAO_SOCIAL", "MARIA REPRESENTAÇÕES LTDA"},
                                                         {"ID_ENTIDADE", 62}});
    // The companies' employees with a database account in the ERP's user role:
    // what the users' lists of the sales parameters offer (each list the ones
    // it does not hold yet) and the users the agents' permissions are given to.
    const struct {
        int codigo;
        const char *nome;
        const char *usuario;
        int empresa;
    } funcionarios[] = {
        {1, "ANA PAULA COMERCIAL", "ANA.COMERCIAL", kEmpresaPathfind},
        {2, "BRUNO FATURAMENTO", "BRUNO.FATURAMENTO", kEmpresaPathfind},
        {3, "CARLA CREDITO", "CARLA.CREDITO", kEmpresaRoteirizador},
    };
    for (const auto &fu : funcionarios) {
        // The next user number is the highest one plus 1. NVL covers an empty table, where MAX
        // gives null: the first user then gets 0 + 1 = 1. The aggregate yields exactly one row, so
        // exactly one user is added.
        b.exec(QStringLiteral("INSERT INTO SYS.USER$ (USER#, NAME, TYPE#) "
                              "SELECT NVL(MAX(USER#), 0) + 1, :N, 1 FROM SYS.USER$"),
               {{"N", fu.usuario}});
        // Joins the user table to itself to turn both names into numbers, the user as grantee and
        // the role as privilege. It must follow the insert above. If the role has no row, the
        // select is empty and no grant is written, without an SQL error.
        b.exec(QStringLiteral("INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) SELECT U.USER#, R.USER# "
                              "FROM SYS.USER$ U, SYS.USER$ R WHERE U.NAME = :N AND R.NAME = 'KARVO_USER'"),
               {{"N", fu.usuario}});
        // USERNAME repeats the account name inserted above, which is the value that ties the
        // employee to the database user. The company's own row does not exist yet at this point.
        b.insert(QStringLiteral("KARVO_RH.FUNCIONARIO"), {{"CODIGO_FUNCIONARIO", fu.codigo},
                                                          {"NOME", fu.nome},
                                                          {"USERNAME", fu.usuario},
                                                          {"CODIGO_EMPRESA", fu.empresa}});
    }
    // The carrier is an active entity (a save of the sales parameters checks it).
    b.insert(QStringLiteral("KARVO_VEN.ENTIDADE"),
             {{"ID_ENTIDADE", 50}, {"CODIGO_ENTIDADE", 50}, {"NOME", "TRANSPORTADORA FRIO SUL LTDA"}, {"ATIVA", 1}});
    // Sequence 1 is named by SEQUENCIAL_TRANSPORTADORA in the parameter rows, and entity 50 gets
    // its tax number at the end of build.
    b.insert(QStringLiteral("KARVO_VEN.TRANSPORTADORA"),
             {{"SEQUENCIAL_TRANSPORTADORA", 1}, {"RAZAO_SOCIAL", "TRANSPORTADORA FRIO SUL LTDA"}, {"ID_ENTIDADE", 50}});
    // As with the representatives, orders take category 1 or 2 from 1 + c % 2, so the two codes
    // have to stay.
    b.insert(QStringLiteral("KARVO_VEN.CATEGORIA_PEDIDO"),
             {{"SEQUENCIAL_CATEGORIA_PEDIDO", 1}, {"DESCRICAO", "VENDA"}, {"CONSULTA_SIT_CLIENTE_SEFAZ", 1}});
    b.insert(QStringLiteral("KARVO_VEN.CATEGORIA_PEDIDO"),
             {{"SEQUENCIAL_CATEGORIA_PEDIDO", 2}, {"DESCRICAO", "BONIFICACAO"}, {"CONSULTA_SIT_CLIENTE_SEFAZ", 0}});

    // Runs parallel to kClientes. Another client needs a phone number here and a higher bound in
    // the loop below, or its entity row will be missing.
    const char *const telefones[] = {"(11) 3333-4444", "(19) 3222-1111", "(41) 3030-4040", "(31) 3555-6666"};
    // The entity number is the position plus one and has to match Cliente::entidade: at i = 2
    // entity 3 gets the name of the third client and the phone (41) 3030-4040, and that client's
    // entidade is 3.
    for (int i = 0; i < 4; ++i)
        b.insert(QStringLiteral("KARVO_VEN.ENTIDADE"),
                 {{"ID_ENTIDADE", i + 1}, {"NOME", QString::fromUtf8(kClientes[i].razao)}, {"TELEFONE", telefones[i]}});
    // Comes after the entities, types and regions that the rows refer to. The e-mail address and
    // the Ravex id are built from the client code, so they differ between clients without needing
    // columns in the table above.
    for (const Cliente &c : kClientes)
        b.insert(QStringLiteral("KARVO_FIN.CLIENTE"),
                 {{"CODIGO_CLIENTE", c.codigo},
                  {"RAZAO_SOCIAL", texto(c.razao)},
                  {"NOME_FANTAZIA", texto(c.fantasia)},
                  {"CGC", texto(c.cgc)},
                  {"INSCRICAO_ESTADUAL", "ISENTO"},
                  {"TIPO_PESSOA", "J"},
                  {"ENDERECO", texto(c.endereco)},
                  {"NUMERO", texto(c.numero)},
                  {"BAIRRO", texto(c.bairro)},
                  {"CIDADE", texto(c.cidade)},
                  {"UF", texto(c.uf)},
                  {"CEP", texto(c.cep)},
                  {"E_MAIL", QStringLiteral("contato%1@example.com").arg(c.codigo)},
                  {"CONTATO", "COMPRAS"},
                  {"ID_ENTIDADE", c.entidade},
                  {"ID_INTEGRACAO_RAVEX", QStringLiteral("RVX-%1").arg(c.codigo)},
                  {"SEQUENCIAL_REGIAO_VENDA", c.regiao},
                  {"CODIGO_TIPO_CLIENTE", c.tipo},
                  {"LATITUDE", c.latitude},
                  {"LONGITUDE", c.longitude}});
    // Belongs to the client that the PendenteRemessa order ships to, and differs from it in
    // address, city and coordinates, so a reader that takes the wrong address shows it. The number
    // is null and the postal code has a dot, unlike those of the clients.
    b.insert(QStringLiteral("KARVO_FIN.LOCAL_ENTREGA"), {{"SEQUENCIAL_LOCAL_ENTREGA", kLocalEntregaRemessa},
                                                         {"CODIGO_CLIENTE", kClienteRemessa},
                                                         {"ENDERECO", "RODOVIA BR-116 KM 98"},
                                                         {"NUMERO", nulo()},
                                                         {"BAIRRO", "DISTRITO INDUSTRIAL"},
                                                         {"CIDADE", "SAO JOSE DOS PINHAIS"},
                                                         {"UF", "PR"},
                                                         {"CEP", "83.005-000"},
                                                         {"LATITUDE", -25.534727},
                                                         {"LONGITUDE", -49.204353}});

    // The box weight follows from the unit: 2 pieces of 2.5 net make the 5 KG of the description,
    // with 5.2 gross. It is the one product with a weight unit.
    b.insert(QStringLiteral("KARVO_VEN.PRODUTO"), {{"CODIGO_PRODUTO", 1},
                                                   {"DESCRICAO", "LINGUICA TOSCANA CX 5KG"},
                                                   {"PESO_LIQUIDO", 2.5},
                                                   {"CODIGO_UNIDADE_PESO", "KG"},
                                                   {"CODIGO_UNIDADE_MEDIDA", "CX"},
                                                   {"SEQUENCIAL_LINHA", 10},
                                                   {"QUANTIDADE_CAIXA", 2},
                                                   {"PESO_BRUTO", 5.2}});
    // A net weight of 0 and no weight unit make this the product whose weight cannot come from the
    // net weight times a quantity.
    b.insert(QStringLiteral("KARVO_VEN.PRODUTO"), {{"CODIGO_PRODUTO", 2},
                                                   {"DESCRICAO", "HAMBURGUER BOVINO UN"},
                                                   {"PESO_LIQUIDO", 0},
                                                   {"CODIGO_UNIDADE_MEDIDA", "UN"},
                                                   {"SEQUENCIAL_LINHA", 20},
                                                   {"QUANTIDADE_CAIXA", 12},
                                                   {"PESO_BRUTO", 0.15}});
    // Its unit of measure is KG but its weight unit is left out, so the two columns cannot be used
    // in place of each other. It alone has a classification type.
    b.insert(QStringLiteral("KARVO_VEN.PRODUTO"), {{"CODIGO_PRODUTO", 3},
                                                   {"DESCRICAO", "COSTELA BOVINA KG"},
                                                   {"PESO_LIQUIDO", 10},
                                                   {"CODIGO_UNIDADE_MEDIDA", "KG"},
                                                   {"SEQUENCIAL_LINHA", 30},
                                                   {"QUANTIDADE_CAIXA", 1},
                                                   {"PESO_BRUTO", 10.4},
                                                   {"TIPO_CLASSIFICACAO", "CCO"}});
    // Fleet: two active trucks and one out of service.
    const struct {
        int codigo;
        const char *placa;
        const char *descricao;
        const char *ativo;
        double carga;
        double m3;
    } veiculos[] = {{1, "ABC 1D23", "TRUCK BAU REFRIGERADO", "A", 8000, 40.5},
                    {2, "XYZ-9K87", "TOCO BAU REFRIGERADO", "A", 5000.5, 28},
                    {3, "OLD 0A00", "CAMINHAO DESATIVADO", "I", 3000, 15}};
    // The active trucks' plates are written with a space and with a dash, so code that compares or
    // exports plates meets both forms.
    for (const auto &v : veiculos)
        b.insert(QStringLiteral("KARVO_FRO.EQUIPAMENTO"), {{"CODIGO_EQUIPAMENTO", v.codigo},
                                                           {"NUMERO_PLACA", v.placa},
                                                           {"DESCRICAO", v.descricao},
                                                           {"ATIVO_INATIVO", v.ativo},
                                                           {"CAPACIDADE_CARGA", v.carga},
                                                           {"CAPACIDADE_M3", v.m3}});
    // Initial loads: the products' families and groups (one group out of use)
    // and the trucks' model, owner and denomination.
    b.insert(QStringLiteral("KARVO_MAT.FAMILIA"), {{"CODIGO_FAMILIA", 1}, {"NOME", "EMBUTIDOS"}});
    b.insert(QStringLiteral("KARVO_MAT.FAMILIA"), {{"CODIGO_FAMILIA", 2}, {"NOME", "BOVINOS"}});
    // A group is identified by family and group together: code 1 is LINGUICAS in family 1 and
    // HAMBURGUERES in family 2.
    b.insert(QStringLiteral("KARVO_MAT.GRUPO"), {{"CODIGO_FAMILIA", 1}, {"CODIGO_GRUPO", 1}, {"NOME", "LINGUICAS"}});
    b.insert(QStringLiteral("KARVO_MAT.GRUPO"), {{"CODIGO_FAMILIA", 2}, {"CODIGO_GRUPO", 1}, {"NOME", "HAMBURGUERES"}});
    b.insert(QStringLiteral("KARVO_MAT.GRUPO"), {{"CODIGO_FAMILIA", 2}, {"CODIGO_GRUPO", 2}, {"NOME", "CORTES"}});
    // The one group that sets ATIVO itself; the others leave the column to its default.
    b.insert(QStringLiteral("KARVO_MAT.GRUPO"),
             {{"CODIGO_FAMILIA", 2}, {"CODIGO_GRUPO", 3}, {"NOME", "MIUDOS"}, {"ATIVO", 0}});
    const int materiais[][3] = {{1, 1, 1}, {2, 2, 1}, {3, 2, 2}}; // material (= product), family, group
    // The material takes the product's number, and the update then links the two, with the one
    // named value M serving both places. Product 3 becomes material 3 in family 2, group 2, which
    // is CORTES. The products must already be there, or the update would change no row.
    for (const auto &m : materiais) {
        b.insert(QStringLiteral("KARVO_MAT.MATERIAL"),
                 {{"CODIGO_MATERIAL", m[0]}, {"CODIGO_FAMILIA", m[1]}, {"CODIGO_GRUPO", m[2]}});
        b.exec(QStringLiteral("UPDATE KARVO_VEN.PRODUTO SET CODIGO_MATERIAL = :M WHERE CODIGO_PRODUTO = :M"),
               {{"M", m[0]}});
    }
    b.insert(QStringLiteral("KARVO_FRO.MODELO"), {{"CODIGO_MODELO", 1}, {"DESCRICAO", "VW 24.280"}});
    b.insert(QStringLiteral("KARVO_FRO.PROPRIETARIO"), {{"CODIGO_PROPRIETARIO", 1}, {"DESCRICAO", "FROTA PROPRIA"}});
    b.insert(QStringLiteral("KARVO_FRO.DENOMINACAO"), {{"CODIGO_DENOMINACAO", 1}, {"DESCRICAO", "CAMINHAO TRUCK"}});
    // Has no WHERE, so it changes all trucks, the inactive one included, and has to run after they
    // are inserted.
    b.exec(
        QStringLiteral("UPDATE KARVO_FRO.EQUIPAMENTO SET UF_PLACA = 'PR', CODIGO_MODELO = 1, CODIGO_PROPRIETARIO = 1,"
                       " CODIGO_DENOMINACAO = 1"));

    // Midnight of the given day is the base of all order dates, so the data keeps the same age
    // relative to hoje whenever it is built.
    const QDateTime dia = hoje.startOfDay();
    // Ids far above what the sequence gives to records written later.
    int integracao = 900000;
    // The counter integracao runs on through all companies, so its ids do not repeat. At most four
    // cases per company take one, which for six companies ends at 900024 or below.
    for (const Empresa &e : kEmpresas) {
        b.insert(QStringLiteral("KARVO_FIS.EMPRESA"), {{"CODIGO_EMPRESA", e.codigo},
                                                       {"RAZAO_SOCIAL", e.razao},
                                                       {"NOME_FANTASIA", e.razao},
                                                       {"CGC", QStringLiteral("00.000.000/000%1-00").arg(e.codigo)},
                                                       {"UF", e.uf}});
        // Each company's sales warehouse; the Roadnet plant has no database link.
        b.insert(QStringLiteral("KARVO_MAT.ALMOXARIFADO"), {{"CODIGO_ALMOXARIFADO", e.codigo * 10 + 1},
                                                            {"CODIGO_EMPRESA", e.codigo},
                                                            {"NOME", "ALMOXARIFADO DE VENDAS"}});
        // Warehouse numbers are the company code times 10 plus 1, so code 3 would give 31. The
        // parameters below compute the same number again, so both places must change together.
        if (e.codigo != kEmpresaRoadnet)
            b.insert(QStringLiteral("KARVO.UNIDADE"),
                     {{"CODIGO_EMPRESA", e.codigo}, {"DBLINK", QStringLiteral("UNIDADE%1.LINK").arg(e.codigo)}});
        // The layout number is the company's own code, which gives each company a different one.
        // Times are fractions of a day: 0.25 times 24 is 6, or 06:00. The second product warehouse
        // is set for one company only and belongs to the Roadnet company, whose warehouse row is
        // written on a later pass of this loop.
        if (e.filtro)
            b.insert(QStringLiteral("KARVO_VEN.PARAMETROS"),
                     {{"CODIGO_EMPRESA", e.codigo},
                      {"LAYOUT_EXPORTACAO_DADOS", e.codigo},
                      {"CAMINHO_GRAVACAO_ARQUIVO_EXP", outputFolder.isEmpty() ? QVariant() : QVariant(outputFolder)},
                      {"ID_TIPO_DESPESA_PEDAGIO", 7},
                      {"UTILIZA_MONITORAMENTO_VIAGEM", e.codigo == kEmpresaRavex ? 1 : 0},
                      {"LAYOUT_INTEGRACAO", e.codigo == kEmpresaRavex ? "R" : "P"},
                      {"FRETE_PADRAO", 1},
                      {"ROTEIRIZAR_PEDIDOS", kSituacaoRoteirizar},
                      {"ROTEIRIZAR_PEDIDOS_FILTRO", e.filtro},
                      // Sales-module settings shown by the sales-parameter editor.
                      {"PERCENTUAL_LIMITE_TROCA", 2.5},
                      {"SEQUENCIAL_TRANSPORTADORA", 1},
                      {"ALMOXARIFADO_PADRAO", e.codigo * 10 + 1},
                      {"ALMOXARIFADO_PRODUTO_1", e.codigo * 10 + 1},
                      {"ALMOXARIFADO_PRODUTO_2",
                       e.codigo == kEmpresaRoteirizador ? QVariant(kEmpresaRoadnet * 10 + 1) : QVariant()},
                      {"ESPECIE", "NF"},
                      {"SERIE", "1"},
                      {"TIPO_MONITORAMENTO", "DRI"},
                      {"IDENTIFICACAO_AMBIENTE_NFE", 2},
                      {"PESO_MINIMO_EXPEDICAO", 60},
                      {"PESO_MAXIMO_EXPEDICAO", 40},
                      {"HORA_NOTIFICACAO_LEMBRETE_TIT", 0.25},
                      {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", 0.25},
                      // The automatic order cancellation runs at 06:00 (its job is made by a save).
                      {"CANCELAR_AUT_PEDIDOS", 1},
                      {"HR_EXECUCAO_MAIOR_ACUMULO", 0.25},
                      {"IMPRIME_ETQ_CLIENTE_EXPEDICAO", "N"},
                      {"CODIGO_BAIXA_CANCELAMENTO_NOTA", 1},
                      {"CODIGO_INSTRUCAO_CANCELAMENTO", 1},
                      {"INTEGRA_SAFE_TRACE", 0},
                      {"USUARIO_SAFE_TRACE", "safetrace"},
                      {"SENHA_SAFE_TRACE", "demo-safe-trace"},
                      {"DADOS_ADICIONAIS_DANFE",
                       QStringLiteral("Mercadoria inspecionada pelo SIF. %1").arg(QString::fromUtf8(e.razao))}});

        // Relies on the values of Caso running from 1 to kCasos without gaps, since the loop
        // counter is cast to the enum. A case numbered above kCasos would get no order.
        for (int c = 1; c <= kCasos; ++c) {
            const Caso caso = Caso(c);
            // Used as key, as order number and in the item and integration rows, so pedido() has
            // to give a different number for each pair of company and case.
            const int numero = pedido(e.codigo, caso);
            // Ordinary orders lie 1 to 5 days back. For c = 5 this is 1: issued two days ago,
            // invoiced yesterday, delivered today. For c = 4 it is 5. The ForaDoPeriodo order is
            // invoiced 60 days back, beyond a short search period.
            const int atras = caso == Caso::ForaDoPeriodo ? 60 : 1 + c % 5;
            // Parity sets three columns at once: an odd c gives the wholesale client,
            // representative 2 and category 2, an even c the retail client, representative 1 and
            // category 1. The row stays in a map so that the switch can replace or add columns by
            // name before the single insert.
            QVariantMap p{{"SEQUENCIAL_PEDIDO", numero},
                          {"NUMERO_PEDIDO", numero},
                          {"CODIGO_EMPRESA", e.codigo},
                          {"CODIGO_CLIENTE", c % 2 ? kClienteAtacado : kClienteVarejo},
                          {"CODIGO_REPRESENTANTE", 1 + c % 2},
                          {"SEQUENCIAL_CATEGORIA_PEDIDO", 1 + c % 2},
                          {"FECHADO", caso == Caso::Aberto ? 0 : 1},
                          {"SITUACAO", kSituacaoRoteirizar},
                          {"DATA_EMISSAO", dia.addDays(-atras - 1)},
                          {"DATA_FATURAMENTO", dia.addDays(-atras)},
                          {"DATA_ENTREGA", dia.addDays(-atras + 1)},
                          {"HORA_INICIAL", 8},
                          {"HORA_FINAL", 9.5}};
            // Each case changes only what sets it apart; those not listed keep the common row.
            switch (caso) {
            case Caso::PendenteRemessa:
                // The buying client stays as parity chose it; only the receiving client and the
                // delivery place are added, so the two differ in this order.
                p["CODIGO_CLIENTE_REMESSA"] = kClienteRemessa;
                p["SEQUENCIAL_LOCAL_ENTREGA"] = kLocalEntregaRemessa;
                p["OBSERVACAO_PEDIDO"] = QStringLiteral("ENTREGAR NA DOCA 3 ATE AS 10H");
                break;
            case Caso::Bloqueado:
                // Overrides the client chosen by parity with the blocked one, and marks the order
                // itself as well.
                p["CODIGO_CLIENTE"] = kClienteBloqueado;
                p["SITUACAO_SINTEGRA"] = QStringLiteral("B");
                break;
            // Only the order changes status here. The integration row below still records
            // kSituacaoRoteirizar, so the cancellation can be seen by comparing the two.
            case Caso::EnviadoCancelado: p["SITUACAO"] = QStringLiteral("C"); break;
            case Caso::EnviadoRoteirizado: p["SITUACAO"] = QStringLiteral("R"); break;
            // Clears the start time but leaves the end time of 9.5, giving a delivery window that
            // is open on one side.
            case Caso::Pendente: p["HORA_INICIAL"] = QVariant(); break;
            default: break;
            }
            b.insert(QStringLiteral("KARVO_VEN.PEDIDO"), p);

            // The lines are numbered 1 to 9 in table order. This order does not get the two plain
            // lines as well, which would use the numbers 1 and 2 again.
            if (caso == Caso::PendenteItensMistos) {
                int seq = 0;
                for (const Item &i : kItensMistos)
                    b.insert(QStringLiteral("KARVO_VEN.ITEM_PEDIDO"), {{"SEQUENCIAL_PEDIDO", numero},
                                                                       {"SEQUENCIAL_ITEM", ++seq},
                                                                       {"CODIGO_PRODUTO", i.produto},
                                                                       {"EXPEDIDO", i.expedido},
                                                                       {"TIPO_UNIDADE_MEDIDA", i.tipo},
                                                                       {"QUANTIDADE", i.quantidade},
                                                                       {"QUANTIDADE_EXPEDIDO", i.quantidadeExpedido},
                                                                       {"QUANTIDADE_PESO", i.quantidadePeso},
                                                                       {"MODO_EMBARQUE", texto(i.modo)},
                                                                       {"PESO_MEDIO_ESTOQUE", i.pesoMedio},
                                                                       {"VALOR_UNITARIO", i.valorUnitario},
                                                                       {"ROTULO", texto(i.rotulo)}});
            } else {
                itens(b, numero, caso == Caso::Rotulado);
            }

            // Sent cases get the integration state E, IntegracaoPendente gets P, and the remaining
            // cases get no row, which is how an order never exported looks.
            const bool enviado =
                caso == Caso::Enviado || caso == Caso::EnviadoCancelado || caso == Caso::EnviadoRoteirizado;
            // SITUACAO_PEDIDO is the same for all four cases whatever the order's present status,
            // and the record is dated yesterday. The file name comes from the order number, so no
            // two records share one.
            if (enviado || caso == Caso::IntegracaoPendente)
                b.insert(QStringLiteral("KARVO_VEN.PEDIDO_INTEGRACAO"),
                         {{"ID_PEDIDO_INTEGRACAO", ++integracao},
                          {"SEQUENCIAL_PEDIDO", numero},
                          {"SITUACAO_PEDIDO", kSituacaoRoteirizar},
                          {"SITUACAO_INTEGRACAO", enviado ? "E" : "P"},
                          {"NOME_ARQUIVO", QStringLiteral("PED%1.txt").arg(numero)},
                          {"DATA", dia.addDays(-1)}});
        }
    }
    // The Visilog company's user at the routes service; the trucks' owner is
    // the demo carrier (by its tax number), the carrier of their loads.
    b.exec(QStringLiteral("UPDATE KARVO_VEN.PARAMETROS SET USUARIO_WS_VISILOG = 'frigovisilog',"
                          " SENHA_WS_VISILOG = 'demo-visilog' WHERE CODIGO_EMPRESA = :E"),
           {{"E", kEmpresaVisilog}});
    // The carrier and the truck owner are linked by equal tax numbers, not by a key, so both texts
    // must stay identical down to the punctuation.
    b.exec(QStringLiteral("UPDATE KARVO_VEN.ENTIDADE SET CPF_CNPJ = '55.444.333/0001-22' WHERE ID_ENTIDADE = 50"));
    // Without a WHERE it reaches all owners in the table; build itself inserts just one.
    b.exec(QStringLiteral("UPDATE KARVO_FRO.PROPRIETARIO SET CNPJ_CPF = '55.444.333/0001-22'"));
}

// Takes the host and port as arguments because they are not part of the fixed data, and does not
// depend on build having run in the same call.
void parametrosNfe(const QSqlDatabase &db, const QString &host, int port)
{
    Builder b(db);
    // Clearing the table first lets a later call with another port replace the settings instead of
    // adding second rows. It also removes rows of companies that are not in kEmpresas.
    b.exec(QStringLiteral("DELETE FROM KARVO_NFE.PARAMETROS"));
    // Uses the same test as build, so a company has these settings exactly when it has sales
    // parameters. The port is stored as text.
    for (const Empresa &e : kEmpresas)
        if (e.filtro)
            b.insert(QStringLiteral("KARVO_NFE.PARAMETROS"), {{"CODIGO_EMPRESA", e.codigo},
                                                              {"EDOC_HOST", host},
                                                              {"EDOC_PORTA", QString::number(port)},
                                                              {"EDOC_GRUPO", "DEMO"},
                                                              {"EDOC_USUARIO", "demo"},
                                                              {"EDOC_SENHA", "demo-edoc"}});
}

} // namespace standin::erpdb::demo
