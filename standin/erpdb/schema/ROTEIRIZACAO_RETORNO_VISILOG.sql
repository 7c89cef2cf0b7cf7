-- Visilog route returns: the load keeps the route's plate, the order link keeps Visilog's route
-- number, and a vehicle owner's tax number finds the carrier of the load.
ALTER TABLE KARVO_VEN.ROMANEIO ADD (PLACA_VEICULO VARCHAR2(20));

ALTER TABLE KARVO_VEN.RETORNO_ROTEIRIZADOR_PEDIDO ADD (CODIGO_ROTA_VISILOG VARCHAR2(30));

ALTER TABLE KARVO_FRO.PROPRIETARIO ADD (CNPJ_CPF VARCHAR2(20));
