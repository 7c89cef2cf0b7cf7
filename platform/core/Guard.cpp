/*
 * Gets a displayable text from a caught exception; the pointer form rethrows it to learn its type.
 */
#include "platform/core/Guard.h"

namespace kv {

QString exceptionText(const std::exception &e)
{
    if (auto *error = dynamic_cast<const Error *>(&e))
        return error->message();
    return QString::fromUtf8(e.what());
}

QString exceptionText(const std::exception_ptr &error)
{
    // Rethrowing a null pointer is undefined, so it gives empty text.
    if (!error)
        return QString();
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return exceptionText(e);
    } catch (...) {
    }
    return QStringLiteral("Erro desconhecido");
}

} // namespace kv
