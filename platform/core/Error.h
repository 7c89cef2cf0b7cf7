#pragma once
// Exceptions of the platform. Every failure the forms may show is a kv::Error
// carrying its text; kv::Abort is the silent abort: it stops an operation and
// whoever catches it shows nothing. It is no std::exception, so a catch of
// errors (kv::Error, std::exception) never swallows a cancel by accident: only
// code that names kv::Abort (or catches everything to clean up and rethrow)
// sees it.
#include <QString>

#include <exception>

namespace kv {

class Error : public std::exception {
public:
    explicit Error(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString &message() const noexcept { return message_; }
    const char *what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// A value that cannot be converted to the type asked for.
class ConvertError : public Error {
public:
    using Error::Error;
};

// The silent abort: raised by an event handler (or anything else) to stop the
// operation in progress without a message.
class Abort {
public:
    Abort() = default;
    Abort(const Abort &) = default;
    Abort &operator=(const Abort &) = default;
    virtual ~Abort() = default;
};

[[noreturn]] inline void abort()
{
    throw Abort();
}

} // namespace kv
