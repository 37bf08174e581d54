#pragma once

#include <QString>
#include <stdexcept>

// The error every database verb throws. The duplicate-key refusal keeps the
// number the screens have always tested for.
class DbError : public std::runtime_error {
public:
    static constexpr int DuplicateKey = 3022;

    DbError(int number, const QString& text)
        : std::runtime_error(text.toStdString()), number_(number), text_(text) {}

    int number() const { return number_; }
    QString text() const { return text_; }
    bool isDuplicateKey() const { return number_ == DuplicateKey; }

private:
    int number_;
    QString text_;
};
