/*
 * Answers the client's requests with the help of the keys from the settings and the folder that
 * the packer wrote. Answer picks a handler by path; packets and progress points must pass isSigned
 * before they are written to the journal. A start-up packet goes on to startUp, which returns the
 * address under which file later serves the resources, so both rely on FilePrefix. No handler
 * changes a member, and the journal is called on the thread that called Answer.
 */
#include "DevServer/GameService.h"

#include "Base/Error.h"
#include "Base/Files.h"
#include "Base/Json.h"
#include "Base/Settings.h"
#include "Base/Strings.h"
#include "Pack/Packer.h"
#include "VelkEngine/Net/PacketBody.h"
#include "VelkEngine/Net/PercentEncoding.h"
#include "VelkLite/Utils/DataUtils.h"
#include "VelkLite/Utils/KeySettings.h"
#include "VelkLite/Utils/TimeUtils.h"

namespace DevServer {
namespace {

namespace fs = std::filesystem;
using Tech::Velk::Orvan::Net::DecodePercents;
using Tech::Velk::Orvan::Net::PacketBody;
using Tech::Velk::Utils::DataUtils;
using Tech::Velk::Utils::KeySettings;
using Tech::Velk::Utils::TimeUtils;

constexpr int StartUpCode = 1;
constexpr std::string_view FilePrefix = "/res/";

std::string errorAnswer(int code) {
    return Base::Format("ERROR:{0}", code);
}

} // namespace

// Reads the keys once, so Base::Settings must be loaded before a service is built.
GameService::GameService(std::string baseUrl, fs::path site, Journal journal)
    : baseUrl_(std::move(baseUrl)),
      site_(std::move(site)),
      journal_(std::move(journal)),
      serverKey_(Base::Settings::Get<std::string>("ServerKey")),
      keys_(KeySettings::HexKeys("Keys")) {}

Reply GameService::Answer(const Request& request) const {
    if (request.Path == "/init") {
        return {Base::JsonText({{"loading", ""}, {"servers", Base::Json::array({baseUrl_})}})};
    }
    if (request.Path == "/timestamp") {
        return {Base::ToText(TimeUtils::GetMSTimeStamp())};
    }
    if (request.Path == "/packet") {
        return packet(request.Body);
    }
    if (request.Path == "/log/point") {
        return point(request.Query);
    }
    if (request.Path == "/log/error") {
        journal_("error " + DecodePercents(request.Body));
        return {"ok"};
    }
    if (request.Path.starts_with(FilePrefix)) {
        return file(request.Path.substr(FilePrefix.size()));
    }
    return {"No such path", 404};
}

Reply GameService::packet(const std::string& body) const {
    auto [packet, extra] = PacketBody::Decode(DecodePercents(body), keys_);
    if (!packet) {
        return {"No packet", 400};
    }
    // The extra part has to be "ucid&signature". If it is missing, the empty text does not split
    // into two, and the size is tested before either part is read.
    const auto credentials = Base::Split(extra.value_or(""), '&');
    if (credentials.size() != 2 || !isSigned(credentials[0], Base::ToText(packet->Time), credentials[1])) {
        return {"Bad signature", 403};
    }

    const std::string text = packet->GetStringData();
    journal_(Base::Format("request {0} {1}", packet->Code, text));
    if (packet->Code == StartUpCode) {
        packet->SetStringData(startUp(text));
    }
    return {PacketBody::Encode(&*packet, keys_)};
}

std::string GameService::startUp(const std::string& request) const {
    std::string buildName;
    // Broken JSON, a missing verName and one that is not a text all end here. The error travels as
    // the text "ERROR:400" inside a normal packet, so the HTTP status stays 200.
    if (Base::Try([&] { buildName = Base::ParseJson(request).at("verName"); })) {
        return errorAnswer(BadRequest);
    }
    const int version = Pack::LatestVersion(site_, buildName);
    if (version == 0) {
        return errorAnswer(UnknownBuild);
    }
    // baseUrl_ ends with a slash and FilePrefix begins with one, so only "res/" is appended.
    return Base::JsonText({{"time", TimeUtils::GetMSTimeStamp()},
                           {"resource", baseUrl_ + std::string(FilePrefix.substr(1))},
                           {"version", version},
                           {"name", "development"}});
}

Reply GameService::point(const std::map<std::string, std::string>& query) const {
    // A field that was not sent counts as empty; at() alone would throw for it.
    const auto value = [&](const std::string& name) { return query.contains(name) ? query.at(name) : ""; };
    if (!isSigned(value("ucid"), value("time"), value("sign"))) {
        return {"Bad signature", 403};
    }
    // Trim removes the blank that a missing data field leaves at the end.
    journal_(std::string(Base::Trim(Base::Format("point {0} {1}", value("flow"), value("data")))));
    return {"ok"};
}

Reply GameService::file(std::string name) const {
    // If 7 is the newest version, "list.demo.latest" becomes "list.demo.7". A name with more or
    // fewer than three parts is taken as it is.
    if (const auto parts = Base::Split(name, '.'); parts.size() == 3 && parts[0] == "list" && parts[2] == "latest") {
        name = Base::Format("list.{0}.{1}", parts[1], Pack::LatestVersion(site_, parts[1]));
    }
    // The name comes from the request, so its form is checked before the disk is asked.
    if (!Base::IsPlainFileName(name) || !fs::is_regular_file(site_ / name)) {
        return {"No such file", 404};
    }
    journal_("file " + name);
    return {Base::ReadAllText(site_ / name)};
}

bool GameService::isSigned(std::string_view ucid, std::string_view time, std::string_view signature) const {
    // A ucid of 5 and a time of 90 are hashed as "590" followed by the key. The comparison is
    // exact, so letter case counts.
    return signature == DataUtils::ToMD5(Base::Format("{0}{1}{2}", ucid, time, serverKey_));
}

} // namespace DevServer
