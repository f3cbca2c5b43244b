#pragma once
// On mobile devices, starts the family's practice app with its launch query (scheme + "?" + query),
// after an install probe on iOS or the install check on Android; a store page when it is missing;
// its web version on Android below 4.4.0. While requests are refused nothing starts.

#include <memory>
#include <string>

#include "app/control/command/AbstractCommand.h"
#include "app/control/command/OpeningCommand.h"
#include "app/control/util/DeviceServices.h"

namespace vindel::control::command {

class OpenVindelQuilloCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "OpenVindelQuilloCommand";
    static inline const std::string UNAVAILABLE = "[OpenVindelQuilloCommand.OPEN_CONTENT] O app 'Quillo' não está disponível.";
    static inline const std::string DESKTOP =
        "[OpenVindelQuilloCommand.OPEN_CONTENT] Evento abrir no desktop do app 'Quillo' não programado!.";

    std::string_view commandName() const override { return CLASS_NAME; }
    void inject(platform::ioc::Container& c) override {
        AbstractCommand::inject(c);
        devices_ = util::devicesOf(c);
        appProbe_ = appProbeOf(c, devices_);
    }

    // The query: tk, dat, l, ver, usr, prt and acs, each value a URI component.
    static std::string launchQuery(model::Model& model);

protected:
    void executeRequest() override;

private:
    void launch();

    std::shared_ptr<const util::DeviceServices> devices_;
    std::shared_ptr<const util::ios::CheckAppInstall> appProbe_;
};

// On mobile devices, starts the family's viewer app with the launch parameters appended to its
// scheme; a document on iOS opens the PDF viewer page in the browser instead; on Android below
// 4.1.0 the web version.
class OpenVindelLumetCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "OpenVindelLumetCommand";
    static inline const std::string UNAVAILABLE_IOS = "[OpenVindelLumetCommand.openExternalApp] O app 'Lumet' não está disponível.";
    static inline const std::string UNAVAILABLE_ANDROID =
        "[OpenVindelLumetCommand.OPEN_CONTENT] O download do app 'Lumet' não está disponível.";
    static inline const std::string DESKTOP =
        "[OpenVindelLumetCommand.OPEN_CONTENT] Evento abrir no desktop do app 'Lumet' não programado!.";

    std::string_view commandName() const override { return CLASS_NAME; }
    void inject(platform::ioc::Container& c) override {
        AbstractCommand::inject(c);
        devices_ = util::devicesOf(c);
        appProbe_ = appProbeOf(c, devices_);
    }

protected:
    void executeRequest() override;

private:
    std::shared_ptr<const util::DeviceServices> devices_;
    std::shared_ptr<const util::ios::CheckAppInstall> appProbe_;
};

}  // namespace vindel::control::command
