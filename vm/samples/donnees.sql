-- The sample project's data file: scripts/run-main makes the device's
-- \Razora\Donnees.db from it (vm/README.md, "The data files").
CREATE TABLE nx_description (file TEXT NOT NULL, item TEXT NOT NULL, type INTEGER NOT NULL, size INTEGER NOT NULL,
  kind INTEGER NOT NULL DEFAULT 0, db_type INTEGER NOT NULL DEFAULT 0, elements INTEGER NOT NULL DEFAULT 1,
  key INTEGER NOT NULL DEFAULT 0, key_options INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (file, item));
INSERT INTO nx_description (file, item, type, size, key, key_options) VALUES
  ('CLIENT', 'NUMCLI', 8, 4, 1, 0),
  ('CLIENT', 'NOM', 18, 30, 1, 1),
  ('CLIENT', 'VILLE', 18, 20, 0, 0),
  ('CLIENT', 'SOLDE', 12, 8, 0, 0);
CREATE TABLE CLIENT (NUMCLI INTEGER, NOM TEXT, VILLE TEXT, SOLDE REAL);
CREATE INDEX client_numcli ON CLIENT (NUMCLI);
CREATE INDEX client_nom ON CLIENT (NOM COLLATE NOCASE);
INSERT INTO CLIENT VALUES
  (1, 'Martin', 'Paris', 1250.5),
  (2, 'Dupont', 'Lyon', -80.25),
  (3, 'Bernard', 'Nantes', 0),
  (4, 'Petit', 'Lille', 312.75),
  (5, 'Durand', 'Brest', 45),
  (6, 'Leroy', 'Rennes', 2048),
  (7, 'Moreau', 'Tours', 17.5),
  (8, 'Simon', 'Nancy', 990.1),
  (9, 'Laurent', 'Dijon', -12),
  (10, 'Lefebvre', 'Reims', 604.8),
  (11, 'Michel', 'Metz', 75.25),
  (12, 'Garcia', 'Nice', 3100);
-- The project's queries: the clients whose balance lies between two values,
-- and the sales in the order of the grouped report's groups.
CREATE TABLE nx_query (name TEXT PRIMARY KEY, sql TEXT NOT NULL);
INSERT INTO nx_query VALUES
  ('CLIENTS_SOLDE', 'SELECT NUMCLI, NOM, VILLE, SOLDE FROM CLIENT WHERE SOLDE BETWEEN ?1 AND ?2 ORDER BY SOLDE DESC'),
  ('VENTES_GROUPEES', 'SELECT REGION, VILLE, VENDEUR, MONTANT FROM VENTE ORDER BY REGION, VILLE, VENDEUR, rowid');
-- The sales of the grouped report (ventes.report), read through the named
-- query VENTES_GROUPEES that orders them by its groups.
CREATE TABLE VENTE (REGION TEXT, VILLE TEXT, VENDEUR TEXT, MONTANT REAL);
INSERT INTO VENTE VALUES
  ('Est', 'Metz', 'Claude', 459.09),
  ('Nord', 'Lille', 'Emile', 556.97),
  ('Ouest', 'Brest', 'Berthe', 690.84),
  ('Ouest', 'Nantes', 'Alain', 836.61),
  ('Sud', 'Marseille', 'Alain', 730.83),
  ('Sud', 'Nice', 'Claude', 72.87),
  ('Sud', 'Marseille', 'Fanny', 644.6),
  ('Est', 'Metz', 'Berthe', 503.65),
  ('Nord', 'Roubaix', 'Emile', 293.5),
  ('Ouest', 'Rennes', 'Claude', 206.44),
  ('Ouest', 'Rennes', 'Emile', 610.53),
  ('Est', 'Nancy', 'Alain', 36.18),
  ('Nord', 'Lille', 'Emile', 470.36),
  ('Ouest', 'Rennes', 'Emile', 514.65),
  ('Est', 'Nancy', 'Alain', 16.36),
  ('Nord', 'Lille', 'Alain', 47.9),
  ('Est', 'Nancy', 'Denise', 850.32),
  ('Ouest', 'Rennes', 'Claude', 38.92),
  ('Est', 'Metz', 'Claude', 18.81),
  ('Ouest', 'Nantes', 'Emile', 676.34),
  ('Ouest', 'Brest', 'Berthe', 420.36),
  ('Sud', 'Marseille', 'Alain', 220.37),
  ('Sud', 'Marseille', 'Alain', 316.5),
  ('Nord', 'Lille', 'Alain', 482.24),
  ('Nord', 'Lille', 'Alain', 597.9),
  ('Ouest', 'Brest', 'Berthe', 235.24),
  ('Ouest', 'Rennes', 'Claude', 15.32),
  ('Est', 'Reims', 'Emile', -2.89),
  ('Est', 'Metz', 'Berthe', 814.22),
  ('Ouest', 'Brest', 'Fanny', 642.97),
  ('Ouest', 'Nantes', 'Alain', 106.71),
  ('Est', 'Reims', 'Fanny', 225.13),
  ('Ouest', 'Nantes', 'Alain', 274.95),
  ('Sud', 'Nice', 'Fanny', 287.69),
  ('Est', 'Metz', 'Claude', 568.39),
  ('Ouest', 'Brest', 'Fanny', 881.17),
  ('Ouest', 'Nantes', 'Emile', 584.81),
  ('Ouest', 'Nantes', 'Emile', -12.75),
  ('Est', 'Nancy', 'Denise', 546.06),
  ('Sud', 'Nice', 'Claude', 61.24),
  ('Est', 'Nancy', 'Denise', 67.61),
  ('Est', 'Reims', 'Emile', 160.03),
  ('Nord', 'Lille', 'Emile', 9.65),
  ('Nord', 'Lille', 'Emile', 303.78),
  ('Nord', 'Roubaix', 'Alain', 455.13),
  ('Ouest', 'Rennes', 'Emile', 500.9),
  ('Sud', 'Marseille', 'Fanny', 244.13),
  ('Sud', 'Marseille', 'Alain', 893.44),
  ('Nord', 'Roubaix', 'Emile', 392.32),
  ('Est', 'Nancy', 'Alain', 353.29),
  ('Est', 'Reims', 'Fanny', 87.04),
  ('Ouest', 'Brest', 'Fanny', 223.54),
  ('Sud', 'Nice', 'Claude', 6.01),
  ('Nord', 'Roubaix', 'Emile', 827.27),
  ('Est', 'Nancy', 'Denise', 162.08),
  ('Est', 'Metz', 'Berthe', 153.96),
  ('Ouest', 'Brest', 'Berthe', 27.76),
  ('Sud', 'Nice', 'Fanny', 843.62),
  ('Sud', 'Nice', 'Claude', 679.82),
  ('Nord', 'Roubaix', 'Alain', 421.59),
  ('Est', 'Reims', 'Emile', 478.83);
