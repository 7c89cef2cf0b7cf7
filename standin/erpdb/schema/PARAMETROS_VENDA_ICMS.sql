-- The accounting account of a financial commitment, and whether a supplier is
-- active ('A') for payable titles.
ALTER TABLE KARVO_GER.EMPENHO ADD (ID_CONTA_CONTABIL NUMBER(10));
ALTER TABLE KARVO_MAT.FORNECEDOR ADD (SITUACAO VARCHAR2(1) DEFAULT 'A');
