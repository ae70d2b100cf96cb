// SPDX-FileCopyrightText: The Vesperon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fonts.h"

#include "platform/contentstore.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <QSet>

#include <array>

namespace Fonts {

namespace {

// Liberation Sans and Serif share Arial's and Times New Roman's metrics. The open
// Tahoma clone lacks Vietnamese letters, so the narrow DejaVu Sans Condensed stands
// in; MS Sans Serif is drawn as its scalable successor is, with Arial's metrics.
// Each face is registered when a window first asks for it: parsing a font file
// costs a few milliseconds, and the main window needs only a few faces.
struct Mapping
{
    const char *classic;
    const char *bundled;
    std::array<const char *, 2> files; // regular and bold
};

constexpr std::array<Mapping, 4> mappings {{
    {"Arial", "Liberation Sans",
        {":/content/fonts/LiberationSans-Regular.ttf", ":/content/fonts/LiberationSans-Bold.ttf"}},
    {"Times New Roman", "Liberation Serif",
        {":/content/fonts/LiberationSerif-Regular.ttf", ":/content/fonts/LiberationSerif-Bold.ttf"}},
    {"Tahoma", "DejaVu Sans Condensed",
        {":/content/fonts/DejaVuSansCondensed.ttf", ":/content/fonts/DejaVuSansCondensed-Bold.ttf"}},
    {"MS Sans Serif", "Liberation Sans",
        {":/content/fonts/LiberationSans-Regular.ttf", ":/content/fonts/LiberationSans-Bold.ttf"}},
}};

// The user-interface face for buttons and message boxes that set none of their own.
constexpr Spec defaultUiFont {"Arial", 9};

const Mapping *mappingFor(const QString &face)
{
    for (const Mapping &m : mappings) {
        if (face.compare(QLatin1String(m.classic), Qt::CaseInsensitive) == 0)
            return &m;
    }
    return nullptr;
}

// Registers one face file the first time a font asks for it, so that only the faces
// some window uses are registered at all. The resource compiler stores the fonts
// uncompressed in the program: the font database reads them where they lie rather
// than from copies (a compressed one would be read from its path, unpacked).
void ensureRegistered(const char *file)
{
    static QSet<QString> registered;
    const QString path = QString::fromLatin1(file);
    if (registered.contains(path))
        return;
    registered.insert(path);
    const QResource resource(path);
    int id = -1;
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
        id = QFontDatabase::addApplicationFontFromData(
            QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
    else
        id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        ContentStore::reportMissing(path, QStringLiteral("font"));
}

} // namespace

void registerBundled()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const Mapping &m : mappings)
        QFont::insertSubstitution(QString::fromLatin1(m.classic), QString::fromLatin1(m.bundled));
    QApplication::setFont(make(defaultUiFont));
}

QString substituteFor(const QString &face)
{
    const Mapping *m = mappingFor(face);
    return m ? QString::fromLatin1(m->bundled) : face;
}

QFont make(const Spec &spec)
{
    const QString face = QString::fromLatin1(spec.face);
    if (const Mapping *m = mappingFor(face))
        ensureRegistered(m->files[spec.bold ? 1 : 0]);
    QFont font(substituteFor(face));
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    // Hinting changes glyph advances from one rasteriser to the next; without it the
    // metric-compatible faces lay text out the same on every machine.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace Fonts
