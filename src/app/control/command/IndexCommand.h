#pragma once
// Product or school curriculum index and the school-index check, chosen by the event type.

#include "app/control/command/AbstractCommand.h"

namespace vindel::control::command {

class IndexCommand final : public AbstractCommand {
public:
    static constexpr std::string_view CLASS_NAME = "IndexCommand";

    std::string_view commandName() const override { return CLASS_NAME; }

protected:
    void executeRequest() override;

public:
    void result(const ServiceResult& answer) override;

private:
    bool vindelIndex_ = false;  // the last send asked for the product index
};

}  // namespace vindel::control::command
