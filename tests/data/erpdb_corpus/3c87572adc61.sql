 select ativa 
   from karvo_ven.entidade 
  where id_entidade = :id_entidade 