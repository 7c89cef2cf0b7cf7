-- What the tabs of the sales-parameter editor read beyond the parameter row
-- and beyond what its save rules need (PARAMETROS_VENDA_REGRAS.sql): the
-- subject of an automatic text, entry categories granted per user, the
-- accounts' filter columns and their parent.
ALTER TABLE KARVO.AUTO_TEXTO ADD (ASSUNTO VARCHAR2(200));

ALTER TABLE KARVO_MAT.CATEGORIA_NOTA_ENTRADA ADD (UTILIZA_PERMISSAO_USUARIO NUMBER(1) DEFAULT 0);

CREATE TABLE KARVO_MAT.CATEGORIA_ENTRADA_USUARIO (
  SEQUENCIAL_CATEGORIA_ENTRADA NUMBER(10) NOT NULL,
  USUARIO VARCHAR2(30) NOT NULL,
  PRIMARY KEY (SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO)
);

-- An account is a leaf when no account names it as its parent.
ALTER TABLE KARVO_FIS.CONTA_CONTABIL ADD (
  ATIVA NUMBER(1) DEFAULT 1,
  VISIVEL_FINANCEIRO NUMBER(1) DEFAULT 1,
  POSSUI_CENTRO_CUSTO NUMBER(1) DEFAULT 0,
  CODIGO_CONTA_PAI NUMBER(10)
);
