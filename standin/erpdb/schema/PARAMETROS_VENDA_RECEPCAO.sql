-- What the reception, sales-return and inspection-certificate settings of the
-- sales editor read and write: pallets and their boxes, sales orders, the
-- shelf-life permissions, the certificate observations, and the filter columns
-- of the finance lookups they offer.

-- Pallets ("M" mixed; "I" incomplete, "E" closed, "C" complete) and the boxes palletised on them.
CREATE TABLE KARVO_PCP.PALLET (
  ID_PALLET NUMBER(10) NOT NULL PRIMARY KEY,
  TIPO VARCHAR2(1),
  SITUACAO VARCHAR2(1),
  ID_ORDEM_VENDA NUMBER(10)
);
CREATE TABLE KARVO_PCP.LOTE_ENTRADA (
  ID_LOTE_ENTRADA NUMBER(10) NOT NULL PRIMARY KEY,
  ID_PALLET NUMBER(10)
);
CREATE TABLE KARVO_VEN.ORDEM_VENDA (
  ID_ORDEM_VENDA NUMBER(10) NOT NULL PRIMARY KEY,
  DESCRICAO VARCHAR2(100)
);

-- Users who may receive products past a third of their shelf life.
CREATE TABLE KARVO_VEN.PERMISSAO_CONTROLE_VIDA_RECEP (
  ID_PERMIS_CONTROLE_VIDA_RECEP NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA NUMBER(10) NOT NULL,
  USUARIO VARCHAR2(128)
);
CREATE SEQUENCE KARVO_VEN.SQ_PERMIS_CONTROLE_VIDA_RECEP START WITH 1;

-- Observations printed on the sanitary inspection certificate, per company.
CREATE TABLE KARVO_VEN.PARAMETROS_OBS_CERTIFICADO (
  ID_PARAMETROS_OBS_CERTIFICADO NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA NUMBER(10) NOT NULL,
  OBSERVACAO_GERAL VARCHAR2(4000),
  OBSERVACAO_CORPO VARCHAR2(4000)
);
CREATE SEQUENCE KARVO_VEN.SQ_PARAMETROS_OBS_CERTIFICADO START WITH 1;

-- Write-off types of return compensation (TIPO "CD") are for receivables and/or payables.
ALTER TABLE KARVO_FIN.TIPO_BAIXA ADD (RECEBER NUMBER(1) DEFAULT 0, PAGAR NUMBER(1) DEFAULT 0);
-- Collection instructions ("S" subtract; their CAMPO_MODIFICACAO comes with the freight tab) and payable
-- occurrences that grant a discount ("A" amount).
ALTER TABLE KARVO_FIN.INSTRUCAO_COBRANCA ADD (TIPO_MODIFICACAO VARCHAR2(1));
ALTER TABLE KARVO_FIN.OCORRENCIA_PAGAR ADD (CAMPO_MODIFICACAO VARCHAR2(1));
-- Commission species: "C" credit, "D" debit.
ALTER TABLE KARVO_FIN.ESPECIE_COMISSAO ADD (OPERACAO VARCHAR2(1));
-- Bank accounts belong to a company and may be inactive ("S" active).
ALTER TABLE KARVO_FIN.CONTA_CORRENTE ADD (CODIGO_EMPRESA NUMBER(10), ATIVA VARCHAR2(1) DEFAULT 'S');
