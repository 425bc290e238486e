-- The monthly sales of the cross-table report (croise.report): one record
-- per region and month, in thousands of euros, read through the named
-- query VENTES_MOIS by region, then month. Nord sold nothing in April and
-- Sud nothing in February or June: their cells stay empty.
CREATE TABLE VENTE_MOIS (REGION TEXT, NUMMOIS INTEGER, MOIS TEXT, MONTANT INTEGER);
INSERT INTO VENTE_MOIS VALUES
  ('Est', 1, 'janv.', 42), ('Est', 2, 'févr.', 38), ('Est', 3, 'mars', 51),
  ('Est', 4, 'avr.', 47), ('Est', 5, 'mai', 55), ('Est', 6, 'juin', 60),
  ('Ouest', 4, 'avr.', 33), ('Ouest', 1, 'janv.', 29), ('Ouest', 2, 'févr.', 31),
  ('Ouest', 3, 'mars', 36), ('Ouest', 6, 'juin', 44), ('Ouest', 5, 'mai', 40),
  ('Nord', 1, 'janv.', 64), ('Nord', 2, 'févr.', 58), ('Nord', 3, 'mars', 70),
  ('Nord', 5, 'mai', 66), ('Nord', 6, 'juin', 73),
  ('Sud', 1, 'janv.', 25), ('Sud', 3, 'mars', 22), ('Sud', 4, 'avr.', 30),
  ('Sud', 5, 'mai', 35);
INSERT INTO nx_query VALUES
  ('VENTES_MOIS', 'SELECT REGION, MOIS, MONTANT FROM VENTE_MOIS ORDER BY REGION, NUMMOIS');
