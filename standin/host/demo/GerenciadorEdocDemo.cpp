/*
 * Fills the fake with one answer for each of three demo customers: two get a SEFAZ registration
 * record, with cSit 1 and 0, and the third gets an error text in place of a record.
 */
#include "standin/host/demo/GerenciadorEdocDemo.h"

#include "standin/erpdb/demo/DemoData.h"

namespace standin::host {

namespace demo = standin::erpdb::demo;

GerenciadorEdocDemo::GerenciadorEdocDemo()
{
    standin::peers::CadastroSefaz c;
    c.ie = "110042490114";
    c.cnpj = "12345678000190";
    c.cSit = "1";
    c.xNome = "ATACADO BOM PRECO LTDA";
    c.xFant = "BOM PRECO";
    c.xLgr = "AV. DAS NACOES";
    c.nro = "1500";
    c.xBairro = "CENTRO";
    c.cMun = "3550308";
    c.xMun = "SAO PAULO";
    c.cep = "01310100";
    fake_.registro(demo::kCnpjHabilitado, c);

    // The same c is refilled, so a field not set again would carry over from the first customer;
    // uf was left at its default there and is set only here.
    c.ie = "9012345678";
    c.cnpj = "11222333000144";
    c.uf = "PR";
    c.cSit = "0";
    c.xNome = "REDE COMPRE BEM S.A.";
    c.xFant = "COMPRE BEM";
    c.xLgr = "RUA DA MATRIZ";
    c.nro = "10";
    c.xBairro = "JARDIM AMERICA";
    c.cMun = "4106902";
    c.xMun = "CURITIBA";
    c.cep = "80010000";
    fake_.registro(demo::kCnpjNaoHabilitado, c);

    fake_.excecao(demo::kCnpjConsultaFalha,
                  "EspdManNFeException|Falha de comunicação com a SEFAZ da UF; tente novamente");
}

} // namespace standin::host
