#pragma once

#include "Host/Device/Device.h"
#include "Support/EngineTest.h"
#include "Support/HttpServer.h"
#include "Support/Paths.h"
#include "VelkEngine/Res/ResBus.h"

#include <gmock/gmock.h>

#include <map>

namespace Tech::Velk::Orvan::Res {

/// The engine with a resource server.
class ResTest : public Support::EngineTest {
protected:
    /// Puts the resources, contents by name, on the server and into the bus's list.
    void Publish(const std::map<std::string, std::string>& resources) {
        Data::ResInfoSet list;
        for (const auto& [name, content] : resources) {
            list.Add(Data::ResInfo::FromData(name, Base::AsBytes(content)));
            Server.On("/files/" + list.Get(name)->Id, content);
        }
        Support::RunUntilDone(ResBus::Init(list.ToString(), "res", Server.Url("/files")));
    }

    static std::string IdOf(const std::string& name) { return ResBus::InfoSet()->Get(name)->Id; }
    static std::string PathOf(const std::string& name) { return "/files/" + IdOf(name); }

    static std::filesystem::path CacheFile(const std::string& name) {
        return Host::Device::DataDir() / "res" / IdOf(name);
    }

    Support::HttpServer Server;
};

} // namespace Tech::Velk::Orvan::Res
