#include "text/gbk_codec.h"

#include <QByteArrayView>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

// The code page of every text in the item data. Qt reaches it through ICU.
constexpr const char *kCodePage = "GBK";

bool hasUnpairedSurrogate(const QString &text) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < size && text.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return true;
        }
    }
    return false;
}

} // namespace

QString gbkToUnicode(std::string_view gbk) {
    // Opening the converter costs far more than a short conversion, and the
    // list converts thousands of names per rebuild.
    thread_local QStringDecoder decoder(kCodePage);
    decoder.resetState();
    QString text = decoder.decode(QByteArrayView(gbk.data(), static_cast<qsizetype>(gbk.size())));
    // The decoder keeps a lead byte at the end waiting for its second half.
    // One more byte settles it: a lone lead byte shows as a replacement
    // character instead of vanishing.
    const QString settled = decoder.decode(QByteArrayView("\n", 1));
    text += QStringView(settled).chopped(1);
    decoder.resetState();
    return text;
}

std::optional<std::string> unicodeToGbk(const QString &text) {
    // The encoder drops a lone surrogate without reporting it.
    if (hasUnpairedSurrogate(text)) {
        return std::nullopt;
    }
    // A fresh encoder each time: resetting one does not clear its error flag.
    // Only typed keywords come this way, so the cost of opening it is no matter.
    QStringEncoder encoder(kCodePage);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        return std::nullopt;
    }
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
