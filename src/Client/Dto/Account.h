#pragma once

#include "Client/Dto/Values.h"

#include <vector>

namespace Trimvale::Client::Dto {

struct AuthenticateRequest {
    Text usernameOrEmail;
    Text password;

    static void Members(auto& self, auto&& visit) {
        visit("usernameOrEmail", self.usernameOrEmail);
        visit("password", self.password);
    }
};

struct RegisterRequest {
    Text username;
    Text email;
    Text password;

    static void Members(auto& self, auto&& visit) {
        visit("username", self.username);
        visit("email", self.email);
        visit("password", self.password);
    }
};

struct AuthToken {
    Text accessToken;
    Text refreshToken;

    static void Members(auto& self, auto&& visit) {
        visit("accessToken", self.accessToken);
        visit("refreshToken", self.refreshToken);
    }
};

struct ForgotPasswordRequest {
    Text email;

    static void Members(auto& self, auto&& visit) { visit("email", self.email); }
};

struct UserDto {
    Text id;
    std::optional<std::vector<std::string>> roles;
    Text firstName;
    Text lastName;
    Text email;
    Text userName;
    Text phoneNumber;
    bool emailConfirmed = false;
    std::vector<Guid> designs;
    std::int32_t followerCount = 0;
    std::int32_t followingCount = 0;
    Text profileImageUrl;

    static void Members(auto& self, auto&& visit) {
        visit("id", self.id);
        visit("roles", self.roles);
        visit("firstName", self.firstName);
        visit("lastName", self.lastName);
        visit("email", self.email);
        visit("userName", self.userName);
        visit("phoneNumber", self.phoneNumber);
        visit("emailConfirmed", self.emailConfirmed);
        visit("designs", self.designs);
        visit("followerCount", self.followerCount);
        visit("followingCount", self.followingCount);
        visit("profileImageUrl", self.profileImageUrl);
    }
};

} // namespace Trimvale::Client::Dto
