#pragma once

#include <QByteArray>
#include <QtEndian>

// Appends a value in little-endian byte order, as RIFF files store them.
template <typename T> void AppendLittleEndian(QByteArray& bytes, T value) {
    const T little = qToLittleEndian(value);
    bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}
