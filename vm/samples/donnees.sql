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
-- The project's queries: the clients whose balance lies between two values.
CREATE TABLE nx_query (name TEXT PRIMARY KEY, sql TEXT NOT NULL);
INSERT INTO nx_query VALUES
  ('CLIENTS_SOLDE', 'SELECT NUMCLI, NOM, VILLE, SOLDE FROM CLIENT WHERE SOLDE BETWEEN ?1 AND ?2 ORDER BY SOLDE DESC');
