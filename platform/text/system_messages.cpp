/*
 * Looks up the French text for a system error code in a constant table, by a plain search from the
 * top, and returns a pointer straight into that table.
 */
#include "platform/text/system_messages.h"

namespace {

struct SystemMessage {
    DWORD code;
    const char16_t* text;
};

// Each code appears once; the search takes the first match, so a repeated code would hide its
// later text. The rows are in ascending order for the reader only, as nothing relies on it. New
// texts need their own CR LF, because the lookup adds nothing.
constexpr SystemMessage kSystemMessages[] = {
    {0, u"L'opération a réussi.\r\n"},
    {1, u"Fonction incorrecte.\r\n"},
    {2, u"Le fichier spécifié est introuvable.\r\n"},
    {3, u"Le chemin d'accès spécifié est introuvable.\r\n"},
    {4, u"Le système ne peut pas ouvrir le fichier.\r\n"},
    {5, u"Accès refusé.\r\n"},
    {6, u"Descripteur non valide.\r\n"},
    {8, u"Les ressources mémoire disponibles sont insuffisantes pour traiter cette commande.\r\n"},
    {14, u"Mémoire insuffisante pour mener à bien cette opération.\r\n"},
    {18, u"Il n'y a plus de fichiers.\r\n"},
    {19, u"Le support est protégé en écriture.\r\n"},
    {32, u"Le processus ne peut pas accéder au fichier car ce fichier est utilisé par un autre "
         u"processus.\r\n"},
    {38, u"Fin de fichier atteinte.\r\n"},
    {50, u"Cette demande n'est pas prise en charge.\r\n"},
    {80, u"Le fichier existe.\r\n"},
    {87, u"Paramètre incorrect.\r\n"},
    {112, u"Espace insuffisant sur le disque.\r\n"},
    {122, u"La zone de données transmise à un appel système est insuffisante.\r\n"},
    {123, u"La syntaxe du nom de fichier, de répertoire ou de volume est incorrecte.\r\n"},
    {126, u"Le module spécifié est introuvable.\r\n"},
    {127, u"La procédure spécifiée est introuvable.\r\n"},
    {145, u"Le répertoire n'est pas vide.\r\n"},
    {162, u"Un signal est déjà en attente.\r\n"},
    {183, u"Impossible de créer un fichier déjà existant.\r\n"},
    {317, u"Le système ne trouve pas le texte du message numéro 0x%1 dans le fichier de messages "
          u"pour %2.\r\n"},
    {997, u"Opération d'entrée/sortie en cours d'exécution.\r\n"},
    {1004, u"Indicateurs non valides.\r\n"},
    {1113, u"Aucun caractère ne correspond à ce caractère Unicode dans la page de codes "
           u"multioctets cible.\r\n"},
    {1400, u"Handle de fenêtre non valide.\r\n"},
    {1460, u"Cette opération a expiré.\r\n"},
    {1812, u"Le fichier image spécifié ne contient pas de section ressource.\r\n"},
    {1813, u"Le type de ressource spécifié est introuvable dans le fichier image.\r\n"},
    {1814, u"Le nom de ressource spécifié est introuvable dans le fichier image.\r\n"},
    {15100, u"La ressource de langue est introuvable dans le fichier image.\r\n"},
};

}  // namespace

// The result is a string literal that lasts as long as the program, so callers keep it freely and
// must not release it. Inserts are not filled in: code 317 comes back with its "%1" and "%2" as
// written.
const char16_t* SystemMessageText(DWORD code) {
    for (const SystemMessage& message : kSystemMessages)
        if (message.code == code) return message.text;
    // Gaps in the table are normal, for instance 7 or 9, so callers must expect null.
    return nullptr;
}
