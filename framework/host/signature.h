// The host's record of one signature, copied by value. The library reads one
// field, the text of a verification failure; the rest is the host's.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

struct PdfSignatureInfo {
    // The third is the failure text: empty when the signature was verified.
    QString texts[18];
    int32_t value1 = 0;
    bool flag1 = false;
    int32_t value2 = 0;
    int32_t value3 = 0;
    QByteArray narrow1;
    QList<QByteArray> narrowList;
    bool flag2 = false;
    int32_t value4 = 0;
    int32_t value5 = 0;
    QByteArray narrow2;
    QString wide;
    bool flag3 = false;
    QByteArray narrow3;

    const QString& failureText() const { return texts[2]; }
};
