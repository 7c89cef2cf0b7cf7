-- What the freight and shipping tabs of the sales-parameter editor read: the
-- collection instructions a CT-e title may take, the carriers' trade names and
-- documents in the entity view, the label layouts of the new format and the
-- active cold rooms.
ALTER TABLE KARVO_FIN.INSTRUCAO_COBRANCA ADD (
  TIPO_COMPLEMENTO VARCHAR2(1),
  CAMPO_MODIFICACAO VARCHAR2(1),
  ATUALIZA_TITULO NUMBER(1) DEFAULT 0
);

ALTER TABLE KARVO_VEN.ENTIDADE ADD (FANTASIA VARCHAR2(100));
-- The view as VENDAS_FATURAMENTO_NFE.sql gives it, with the trade name.
CREATE OR REPLACE VIEW KARVO_VEN.V_ENTIDADE AS
  SELECT ID_ENTIDADE, NOME, ATIVA, CODIGO_ENTIDADE, CPF_CNPJ, TIPO_ENTIDADE, FANTASIA FROM KARVO_VEN.ENTIDADE;

ALTER TABLE KARVO_VEN.LAYOUT_EXP ADD (NOVO_LAYOUT NUMBER(1) DEFAULT 0);
ALTER TABLE KARVO_MAT.CAMARA ADD (ATIVO NUMBER(1) DEFAULT 1);
