/*
 * Encodes and decodes form text, and judges addresses by the parts that curl's parser finds in
 * them. The form functions split or join the fields and leave each name and value to the percent
 * functions. ServiceAddress relies on IsLoopback to decide where plain http will do.
 */
#include "platform/net/Url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <charconv>
#include <memory>

namespace platform {
namespace {

// Plain ranges, since isalnum would depend on the locale.
bool IsUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9') ||
           letter == '-' || letter == '.' || letter == '_' || letter == '~';
}

/// Read by the parser that will make the request. Empty when the part is missing or the text is no address.
std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK)
        return {};
    // The result is copied before the temporary owner frees curl's text.
    return std::unique_ptr<char, decltype(&curl_free)>(text, curl_free).get();
}

std::string DecodeFormText(std::string_view encoded) {
    std::string text(encoded);
    // This comes before the decoding, so that an encoded plus, "%2B", stays a plus.
    std::ranges::replace(text, '+', ' ');
    return PercentDecode(text);
}

} // namespace

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string encoded;
    for (const char letter : text) {
        // Unsigned, since a negative char would give a negative index. The byte 195 becomes "%C3",
        // from 12 and 3.
        const auto byte = static_cast<unsigned char>(letter);
        if (IsUnreserved(letter))
            encoded += letter;
        else
            encoded += {'%', DIGITS[byte / 16], DIGITS[byte % 16]};
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); i++) {
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must lie within the text and both must be read: "%41" becomes "A", while
        // "%4G" and a final "%4" stay.
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::string EncodeForm(const Form& form) {
    std::string body;
    // Each field adds at least its "=", so the body is empty only before the first one. The pairs
    // a, "1 2" and b, "" give "a=1%202&b=".
    for (const auto& [name, value] : form)
        body += (body.empty() ? "" : "&") + PercentEncode(name) + "=" + PercentEncode(value);
    return body;
}

Form DecodeForm(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const std::string_view field = body.substr(0, body.find('&'));
        // Only the first "=" divides, so "a=b=c" gives a and "b=c". A field without one is
        // dropped.
        if (const std::size_t equals = field.find('='); equals != field.npos)
            form.emplace_back(DecodeFormText(field.substr(0, equals)), DecodeFormText(field.substr(equals + 1)));
        // The last field has no "&" after it to remove, hence the minimum.
        body.remove_prefix(std::min(field.size() + 1, body.size()));
    }
    return form;
}

bool IsLoopback(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    in_addr address{};
    // The shift leaves the first octet, so the whole of 127.x.x.x counts and not just 127.0.0.1.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::optional<std::string> ServiceAddress(std::string url) {
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    const bool isSafe = scheme == "https" || (scheme == "http" && IsLoopback(url));
    // After a "?" or "#" an appended path would no longer be part of the path. The bytes are
    // unsigned so that those above 127 do not pass for control characters.
    if (!isSafe || std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == '?' || c == '#'; }))
        return std::nullopt;
    // Removes every trailing slash, so "/api//" ends as "/api".
    url.erase(url.find_last_not_of('/') + 1);
    return url;
}

} // namespace platform
