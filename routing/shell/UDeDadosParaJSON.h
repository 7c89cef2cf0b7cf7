#pragma once
// Field maps of the boleto registration web API: dataset column, JSON kind and
// API field of each entry. Built when the library loads, freed when it goes.
#include <QString>

#include <memory>
#include <vector>

namespace routing {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class TDeDadosParaJSON {
public:
    TDeDadosParaJSON(const QString &nomeColunaDataSet, TJSONTipoCampo tipo, const QString &nomeColunaAPI)
        : nomeColunaDataSet_(nomeColunaDataSet), tipo_(tipo), nomeColunaAPI_(nomeColunaAPI)
    {}

    QString NomeColunaDataSet() const { return nomeColunaDataSet_; }
    void setNomeColunaDataSet(const QString &v) { nomeColunaDataSet_ = v; }
    TJSONTipoCampo TipoDoCampoJSON() const { return tipo_; }
    void setTipoDoCampoJSON(TJSONTipoCampo v) { tipo_ = v; }
    QString NomeColunaAPI() const { return nomeColunaAPI_; }
    void setNomeColunaAPI(const QString &v) { nomeColunaAPI_ = v; }

private:
    QString nomeColunaDataSet_;
    TJSONTipoCampo tipo_;
    QString nomeColunaAPI_;
};

// One entry of a list: its text and the object it owns.
struct EntradaCampoJSON {
    QString texto;
    std::unique_ptr<TDeDadosParaJSON> objeto;
};
using ListaCamposJSON = std::vector<EntradaCampoJSON>;

// The five lists; null before the library loads and after it goes.
extern ListaCamposJSON *CamposTitulo;
extern ListaCamposJSON *CamposImpressao;
extern ListaCamposJSON *CamposCedente;
extern ListaCamposJSON *CamposConta;
extern ListaCamposJSON *CamposConvenio;

// Builds the lists in their order (nothing when built) and frees them.
void criaCamposJSON();
void liberaCamposJSON();

} // namespace routing
