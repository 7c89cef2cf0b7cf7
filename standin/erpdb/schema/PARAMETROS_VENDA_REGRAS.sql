-- What the save of the sales parameters looks up in other areas: the columns
-- its checks read from existing tables, and the tables of their own.

-- Carriers that issue CT-e; the entity behind sales agents (suppliers have theirs with the route returns).
ALTER TABLE KARVO_VEN.TRANSPORTADORA ADD (GERAR_CONHECIMENTO_TRANSPORTE NUMBER(1) DEFAULT 0);
ALTER TABLE KARVO_FIN.REPRESENTANTE ADD (ID_ENTIDADE NUMBER(10));

-- Expense types: "C" credit, "D" debit.
ALTER TABLE KARVO_FRO.TIPO_DESPESA ADD (TIPO_DESPESA VARCHAR2(1));

-- Order categories: "R" transfer.
ALTER TABLE KARVO_VEN.CATEGORIA_PEDIDO ADD (OPERACAO VARCHAR2(1));

-- Stock movement types: "E" entry, "S" exit, with the species that says
-- whether they touch the average cost.
ALTER TABLE KARVO_MAT.TIPO_MOVIMENTACAO ADD (OPERACAO VARCHAR2(1), CODIGO_ESPECIE NUMBER(10));
CREATE TABLE KARVO_MAT.ESPECIE (
  CODIGO_ESPECIE NUMBER(10) NOT NULL PRIMARY KEY,
  DESCRICAO VARCHAR2(100),
  INCIDE_VALOR_CUSTO NUMBER(1) DEFAULT 0,
  SOBREPOR_VALOR_CUSTO NUMBER(1) DEFAULT 0
);

-- Cost objects and the accounting accounts they may be charged to.
ALTER TABLE KARVO_GER.OBJETO_CUSTO ADD (ATIVO NUMBER(1) DEFAULT 1);
CREATE TABLE KARVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO (
  CODIGO_CONTA_CONTABIL NUMBER(10) NOT NULL,
  CODIGO_OBJETO_CUSTO NUMBER(10) NOT NULL
);

-- Discounts by condition, per company and customer.
CREATE TABLE KARVO_VEN.CONDICAO_DESCONTO (
  ID_CONDICAO_DESCONTO NUMBER(10) NOT NULL PRIMARY KEY,
  CODIGO_EMPRESA NUMBER(10) NOT NULL,
  CODIGO_CLIENTE NUMBER(10),
  PERCENTUAL_DESCONTO NUMBER(15,4)
);

-- Auto texts by the notification process they serve (5 logistics, 7 price release).
ALTER TABLE KARVO.AUTO_TEXTO ADD (ID_PROCESSO_NOTIFICACAO NUMBER(10));

-- Sectors and block reasons of the industry: active or not; a reason of type "B" blocks.
ALTER TABLE KARVO_PCP.SETOR_INDUSTRIA ADD (ATIVO NUMBER(1) DEFAULT 1);
ALTER TABLE KARVO_PCP.MOTIVO_BLOQUEIO ADD (ATIVO NUMBER(1) DEFAULT 1, TIPO VARCHAR2(1));

-- Customers sent to the Safe Trace integration.
ALTER TABLE KARVO_FIN.CLIENTE ADD (ATIVO_SAFE_TRACE NUMBER(1) DEFAULT 0);

-- Registration types each user may assign.
CREATE TABLE KARVO_FIN.TIPO_CADASTRO_USUARIO (
  ID_TIPO_CADASTRO NUMBER(10) NOT NULL,
  USUARIO VARCHAR2(128) NOT NULL
);
