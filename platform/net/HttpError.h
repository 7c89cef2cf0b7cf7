#pragma once
// A request that got no answer (refused connection, timeout, TLS, a bad
// redirect, libcurl missing): the transport's text and what kind of failure.
#include <stdexcept>
#include <string>

namespace kv {

class HttpError : public std::runtime_error {
public:
    enum class Kind { Connect, Timeout, Tls, Redirect, BadRequest, TooLarge, Other };
    HttpError(Kind kind, const std::string &text) : std::runtime_error(text), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace kv
