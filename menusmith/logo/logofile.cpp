#include "logofile.h"

#include "failuretexts.h"
#include "uitexts.h"

#include <configpath.h>
#include <fileproblem.h>
#include <pictureloader.h>
#include <prompts.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView logoName = u"logo.bmp";

// A plain 24-bit BMP, which every reader of the format takes; transparent
// parts become white rather than black.
QByteArray bmpBytes(const QImage& picture) {
    QImage opaque(picture.size(), QImage::Format_RGB888);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(0, 0, picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    opaque.save(&buffer, "BMP");
    return bytes;
}

} // namespace

LogoFile::LogoFile(const UiTexts& texts, Prompts& prompts)
    : m_texts(texts)
    , m_prompts(prompts) {}

QString LogoFile::existing(const QString& projectFolder) {
    if (projectFolder.isEmpty())
        return {};
    return paths::findInFolder(projectFolder, logoName.toString()).value_or(QString());
}

bool LogoFile::replaceWith(const QString& projectFolder, const QString& picture) {
    const std::optional<QImage> image = pictures::loadImage(picture);
    if (!image || image->isNull()) {
        tell(m_texts.text(u"txtLogoUnreadable").arg(QDir::toNativeSeparators(picture)));
        return false;
    }
    // An existing logo is replaced under its own name, so that no second one
    // in other letters lies beside it.
    const QString old = existing(projectFolder);
    if (!old.isEmpty()) {
        if (QFileInfo(old) == QFileInfo(picture))
            return false; // the logo itself was chosen: nothing to do
        const auto answer =
            m_prompts.messageBox(m_texts.text(u"txtLogoReplace").arg(QFileInfo(old).fileName()),
                                 m_texts.text(u"txtAttention"), Prompts::Buttons::YesNo,
                                 Prompts::Icon::Question, Prompts::Answer::No);
        if (answer != Prompts::Answer::Yes)
            return false;
    }
    const QString target = old.isEmpty() ? QDir(projectFolder).filePath(logoName.toString()) : old;
    const FileProblem problem = replaceFileContent(target, bmpBytes(*image));
    if (problem != FileProblem::None) {
        tell(m_texts.text(u"txtLogoFailed").arg(fileProblemText(m_texts, problem, target)));
        return false;
    }
    return true;
}

void LogoFile::tell(const QString& text) {
    m_prompts.messageBox(text, m_texts.text(u"txtAttention"), Prompts::Buttons::Ok,
                         Prompts::Icon::Exclamation, Prompts::Answer::Ok);
}
