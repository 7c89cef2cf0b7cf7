-- KARVO_NFE: electronic-document manager of each company.
CREATE TABLE KARVO_NFE.PARAMETROS (
  CODIGO_EMPRESA NUMBER(10) NOT NULL PRIMARY KEY,
  EDOC_HOST VARCHAR2(200),
  EDOC_PORTA VARCHAR2(10),
  EDOC_GRUPO VARCHAR2(50),
  EDOC_USUARIO VARCHAR2(50),
  EDOC_SENHA VARCHAR2(100)
);

-- KARVO_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL: the fields the
-- additional data of an invoice (infCpl) may name and what each one stands
-- for; a pipelined function read as TABLE(...), whose rows the stand-in keeps
-- in this table (package$function).
CREATE TABLE KARVO_NFE.PKG_NOTA_FISCAL$PPL_VARIAVEIS_DADOS_INFCPL (
  CAMPO VARCHAR2(60) NOT NULL,
  SIGNIFICADO VARCHAR2(200)
);
INSERT INTO KARVO_NFE.PKG_NOTA_FISCAL$PPL_VARIAVEIS_DADOS_INFCPL (CAMPO, SIGNIFICADO) VALUES ('<numero_pedido>', 'Número do pedido de venda');
INSERT INTO KARVO_NFE.PKG_NOTA_FISCAL$PPL_VARIAVEIS_DADOS_INFCPL (CAMPO, SIGNIFICADO) VALUES ('<ordem_compra>', 'Ordem de compra do cliente');
INSERT INTO KARVO_NFE.PKG_NOTA_FISCAL$PPL_VARIAVEIS_DADOS_INFCPL (CAMPO, SIGNIFICADO) VALUES ('<nome_representante>', 'Nome do representante do pedido');
INSERT INTO KARVO_NFE.PKG_NOTA_FISCAL$PPL_VARIAVEIS_DADOS_INFCPL (CAMPO, SIGNIFICADO) VALUES ('<data_entrega>', 'Data de entrega do pedido');
INSERT INTO KARVO_NFE.PKG_NOTA_FISCAL$PPL_VARIAVEIS_DADOS_INFCPL (CAMPO, SIGNIFICADO) VALUES ('<numero_sif>', 'Número do SIF do estabelecimento');
INSERT INTO KARVO_NFE.PKG_NOTA_FISCAL$PPL_VARIAVEIS_DADOS_INFCPL (CAMPO, SIGNIFICADO) VALUES ('<trecho_observacoes_consumidor_final>', 'Trecho impresso somente na nota de consumidor final');
