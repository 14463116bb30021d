/*
 * Builds any number of invented application records from fixed lists of makers, products and
 * notes. No randomness is used, so a given count and category list always give the same records.
 */
#include "manyapps.h"

using namespace Qt::StringLiterals;

namespace {

// Sixteen makers. The maker changes fastest as the index grows, then the product every sixteen
// applications.
const QStringList kMakers{u"Libre"_s,   u"Open"_s,   u"Easy"_s,  u"Smart"_s, u"Nova"_s, u"Delta"_s,
                          u"Café"_s,    u"Über"_s,   u"Señor"_s, u"Fjørd"_s, u"Blue"_s, u"Quick"_s,
                          u"Atelier"_s, u"Straße"_s, u"Astra"_s, u"Prisma"_s};

struct Product {
    QString name;
    QString what;
};

const QList<Product> kProducts{
    {u"Photo Editor"_s, u"Edits and retouches photos, with layers and filters"_s},
    {u"Office Suite"_s, u"Writes letters, spreadsheets and presentations"_s},
    {u"PDF Reader"_s, u"Opens, prints and annotates PDF documents"_s},
    {u"Audio Driver"_s, u"Driver for the sound card of the classroom computers"_s},
    {u"Video Player"_s, u"Plays films and lessons recorded on video"_s},
    {u"Zip Archiver"_s, u"Packs and unpacks compressed archives"_s},
    {u"Antivirus"_s, u"Keeps the computer free of viruses and malware"_s},
    {u"Mathematik Kurs"_s, u"Übungen und Lösungen für die Oberstufe"_s},
    {u"Corso di inglese"_s, u"Lezioni, esercizi e verifiche per la classe"_s},
    {u"Encyclopédie"_s, u"Articles illustrés pour l'école et la maison"_s},
    {u"Atlante geografico"_s, u"Carte fisiche e politiche di tutto il mondo"_s},
    {u"Backup Tool"_s, u"Copies your files to a stick or a network folder"_s},
    {u"Font Pack"_s, u"Typefaces for documents and posters"_s},
    {u"Printer Driver"_s, u"Driver for the laser printers of the lab"_s},
    {u"Network Driver"_s, u"Driver for the wireless and cable network cards"_s},
    {u"Chess Trainer"_s, u"Learn openings and endgames against the computer"_s},
    {u"Typing Tutor"_s, u"Ten-finger typing in twenty lessons"_s},
    {u"Music Studio"_s, u"Records, mixes and exports songs"_s},
    {u"Diccionario"_s, u"Diccionario español con pronunciación"_s},
    {u"Manuel de l'élève"_s, u"Le cours complet en français, chapitre par chapitre"_s},
};

// Five notes, one appended to each description in turn.
const QStringList kNotes{u"Needs 2 GB of memory."_s, u"Read the notes before installing."_s,
                         u"Licence for the whole school."_s, u"Works without internet."_s,
                         u"Version for 64-bit systems."_s};

} // namespace

// Application i takes maker i % 16, product (i / 16) % 20 and edition 1 + i / 320, and ends its
// name with edition + i % 7. For example, i = 17 gives maker "Open", product "Office Suite" and
// edition 1, so the name is "Open Office Suite 4". Its description ends with kNotes[17 % 5],
// "Licence for the whole school.".
QList<AppEntry> manyApps(int count, const QStringList& categories) {
    QList<AppEntry> apps;
    apps.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString& maker = kMakers[i % kMakers.size()];
        const Product& product = kProducts[(i / kMakers.size()) % kProducts.size()];
        const int edition = 1 + i / int(kMakers.size() * kProducts.size());
        AppEntry app;
        app.name = QStringLiteral("%1 %2 %3").arg(maker, product.name).arg(edition + i % 7);
        app.description = QStringLiteral("%1. %2").arg(product.what, kNotes[i % kNotes.size()]);
        app.picture = u"NO"_s;
        app.installCaption = u"Install"_s;
        app.installCommand = QStringLiteral("setup%1.sh").arg(i);
        app.folder = QStringLiteral("apps\\app%1\\").arg(i);
        app.extraCaption = u"NO"_s;
        app.extraCommand = u"NO"_s;
        // With no categories every application gets "n/a", the same value DiscKit::App uses by
        // default.
        app.category = categories.isEmpty() ? u"n/a"_s : categories[i % categories.size()];
        apps.append(app);
    }
    return apps;
}

// The ten names, in the order that manyApps cycles through them.
QStringList manyAppCategories() {
    return {u"Office"_s,    u"Graphics"_s, u"Drivers"_s, u"Internet"_s,  u"Courses"_s,
            u"Utilities"_s, u"Games"_s,    u"Music"_s,   u"Languages"_s, u"Documents"_s};
}
