/*
 * Builds the log-in, sign-up, password-reset and pop-up forms and wires them to their controllers.
 * BuildAccountForms creates the controllers first, and each page then adds a screen, stacks a card
 * with FormBuilder and stores the resulting inputs, labels and buttons in the screen's controller.
 * FormBuilder also records the fields, message and submit button in the card's AccountForm, so a
 * form knows its parts without the page listing them again. Rows appear in the order of the
 * builder calls, so moving a call moves the row on the card.
 */
#include "accounts/AccountManager.h"
#include "accounts/UserNames.h"
#include "accounts/screens/AccountForm.h"
#include "accounts/screens/AppleSignInManager.h"
#include "accounts/screens/ForgotPassword.h"
#include "accounts/screens/Login.h"
#include "accounts/screens/Register.h"
#include "scenes/MainScene.h"
#include "shell/BackKeyShortcut.h"
#include "shell/GameController.h"
#include "shell/NavigationButtons.h"
#include "shell/desktop/DeviceSheet.h"

namespace scenes {
namespace {

using namespace theme;

constexpr BackgroundType kBackdrop = BackgroundType::BricksDark;
constexpr float kLineHeight = 46;
constexpr float kEmblemSize = 76;

/// Lays a form out on a stacked card, from the top down.
class FormBuilder {
public:
    // The card is created first and the AccountForm component is put on that same object, so each
    // builder has a form of its own. A pop-up's fields therefore never end up among those of the
    // page beneath it.
    FormBuilder(SceneObject& parent, std::string name)
        : card(AddStackedCard(parent, std::move(name))), form(card.Add<AccountForm>()) {}

    // Must stay declared before `form`: members are initialised in the order of declaration, and
    // `form` is made by calling Add on this reference.
    SceneObject& card;

    /// A symbol on a disc, with a line of explanation beside it.
    SceneObject& Heading(std::string name, std::string icon, std::string text) {
        // The label starts one emblem width plus a medium gap from the left, so its text clears
        // the disc. The icon takes 0.56 of the disc, about 43 of its 76 units.
        SceneObject& heading = card.CreateRect(std::move(name));
        heading.GetRect().AlongTop(kEmblemSize);
        SceneObject& disc = AddPanel(heading, "Emblem", kTeal, ProceduralImage::kRound).Owner();
        disc.GetRect().Place(anchor::kLeft, {0, 0}, Vec2{kEmblemSize});
        AddIcon(disc, std::move(icon), kEmblemSize * 0.56f, kWhite);
        Text& label = AddLabel(heading, "Text", std::move(text), kHeading.Sized(20));
        label.alignment = anchor::kLeft;
        label.GetRect().SetOffsetMin({kEmblemSize + kMedium, 0});
        return heading;
    }

    // The base for the other field helpers. Each input sends its submit event to the form and is
    // appended to `fields` in the order of the calls, so that list matches the order on the card
    // from top to bottom.
    TextInput& Field(std::string name, std::string placeholder, std::string icon) {
        TextInput& field = AddTextField(card, std::move(name), std::move(placeholder), std::move(icon));
        field.onSubmit.Subscribe(form, &AccountForm::Submit);
        form.fields.push_back(field);
        return field;
    }

    TextInput& UserNameField(std::string name) {
        TextInput& field = Field(std::move(name), "Username", "person");
        // Characters are filtered and the length is capped while the player types. Both rules come
        // from the accounts code, so the name fields of the sign-up page and of the pop-up can't
        // drift apart from it or from each other.
        field.accepts = accounts::IsUserNameCharacter;
        field.characterLimit = accounts::kLongestUserName;
        return field;
    }

    TextInput& PasswordField(std::string placeholder) {
        TextInput& field = Field("Password", std::move(placeholder), "lock");
        field.masked = true;
        return field;
    }

    /// Keeps its room while empty, so that the button does not move from under the finger.
    Text& Message(std::string name = "Message", Color color = kAlert) {
        // The form remembers one message label, so a second call on the same builder would replace
        // the first as the form's message.
        Text& message = AddLabel(card, std::move(name), "", kCaption.Sized(17).In(color));
        message.GetRect().AlongTop(kLineHeight);
        // A server's refusal can run long, and must not spread over the button below.
        message.overflow = Text::Overflow::Shrink;
        form.message = message;
        return message;
    }

    // Only makes the button known to the form. The caller still has to subscribe the action to the
    // button's click. A second call would replace the form's submit button.
    Button& SubmitButton(std::string name, std::string caption) {
        form.submitButton = AddButton(card, std::move(name), std::move(caption));
        return *form.submitButton;
    }

    Button& Link(std::string name, std::string caption) {
        Button& link = AddButton(card, std::move(name), std::move(caption), kLinkButton);
        link.GetRect().AlongTop(kLineHeight);
        return link;
    }

    /// Hidden until a platform that has the provider shows it.
    SceneObject& AppleButton(std::string name, std::string caption, AppleSignInManager& apple, bool signUp) {
        Button& button = AddButton(card, std::move(name), std::move(caption), {kInk, kWhite});
        // `signUp` is captured by value because it is a parameter that is gone when the click
        // comes, while `apple` is captured by reference and has to outlive the button's use.
        button.onClick.Subscribe(apple, [&apple, signUp] { apple.SignInWithApple(signUp); });
        button.Owner().SetActive(false);
        return button.Owner();
    }

private:
    AccountForm& form;
};

// The card is moved down by a quarter of the header's height, which balances it against the title
// above. The builder holds just references to scene objects, so returning it by value leaves the
// card where it is.
FormBuilder AddPageForm(SceneObject& area, std::string title) {
    AddPageTitle(area, std::move(title));
    FormBuilder form(area, "Form");
    form.card.GetRect().anchoredPosition.y = -kHeaderHeight / 4;
    return form;
}

/// A card over the page, hidden at first and again when the screen changes.
FormBuilder AddPopUp(SceneObject& area, std::string name, Handle<SceneObject>& root) {
    // `root` is the caller's own handle, usually a controller's field, and is filled in here.
    // Callers can dereference it only after this function has returned.
    root = AddScrim(area, std::move(name));
    root->SetActive(false);
    // While it is up, the back key closes it and leaves the page where it is.
    root->Add<DeviceSheet>();
    // The handler captures a copy of the handle, not the reference parameter, so it doesn't depend
    // on the caller's variable. It ignores the event's arguments: a change to whichever screen
    // hides the pop-up.
    GameController::OnScreenTypeChanged.Subscribe(*root, [root](auto&&...) { root->SetActive(false); });
    return {*root, "Card"};
}

// The click hides the pop-up without destroying it, so the same object can be shown again. The
// back key is tied to this same button, which keeps a single way of closing.
void CloseWith(Button& button, SceneObject& popUp) {
    button.onClick.Subscribe(popUp, [&popUp] { popUp.SetActive(false); });
    button.Owner().Add<BackKeyShortcut>().button = button;
}

void BuildLoginPage(MainScene& scene, AppleSignInManager& apple) {
    auto [login, page, area] = scene.AddScreen<Login>("Login", ScreenType::Login, kBackdrop);
    // The page's controller goes both to the registry and to the Apple sign-in controller, which
    // is why `apple` has to exist before the page is built.
    scene.registry.Login = apple.login = login;
    login.BackButton = AddBackButton(area, ScreenType::MainMenu);

    FormBuilder form = AddPageForm(area, "Log In");
    // Both headings are built one after the other at the top of the card, and the controller gets
    // a handle to each. The second starts hidden, so that the card opens with the welcome alone.
    login.title = form.Heading("Welcome", "content_cut", "Welcome back!\nYour chair is waiting.");
    login.loginRequired =
        form.Heading("LoginRequired", "people", "Log in to see and share designs in the community.");
    login.loginRequired->SetActive(false);
    login.Username = form.UserNameField("Username");
    login.Password = form.PasswordField("Password");
    login.Message = form.Message();
    login.LoginButton = form.SubmitButton("LogIn", "Log in");
    login.LoginButton->onClick.Subscribe(login, &Login::SignIn);
    scene.signInWithApple = form.AppleButton("SignInWithApple", "Sign in with Apple", apple, false);
    LeadTo(AddButton(form.card, "SignUp", "Create an account", kSecondaryButton), ScreenType::Register);
    LeadTo(form.Link("ForgotPassword", "Forgot your password?"), ScreenType::ForgotPassword);
}

// Asks for a user name in a pop-up over the sign-up page. It has its own field, message and
// confirm button, stored in separate fields of the same Register controller, so the page's own
// inputs stay untouched.
void AddUsernamePanel(SceneObject& area, Register& signUp) {
    FormBuilder panel = AddPopUp(area, "UsernamePanel", signUp.UsernamePanel);
    panel.Heading("Heading", "face", "Choose the name that other players will see.");
    signUp.GoogleAppleUsername = panel.UserNameField("ProviderUsername");
    signUp.UsernameMessage = panel.Message("UsernameMessage");
    // Unlike the other message rows, this one starts inactive, so whoever writes to it must also
    // activate its object for the text to be seen.
    signUp.UsernameMessage->Owner().SetActive(false);
    signUp.GoogleSignUpButton = panel.SubmitButton("ConfirmUsername", "Continue");
    signUp.GoogleSignUpButton->onClick.Subscribe(signUp, &Register::ConfirmUsername);
    CloseWith(panel.Link("Cancel", "Cancel"), *signUp.UsernamePanel);
}

void BuildSignUpPage(MainScene& scene, AppleSignInManager& apple) {
    auto [signUp, page, area] = scene.AddScreen<Register>("Register", ScreenType::Register, kBackdrop);
    scene.registry.Register = apple.register_ = signUp;
    AddBackButton(area, ScreenType::Login);

    FormBuilder form = AddPageForm(area, "Sign Up");
    form.Heading("Heading", "person_add", "Join in to show off your designs and collect likes.");
    signUp.Username = form.UserNameField("Username");
    signUp.Email = form.Field("Email", "Email", "email");
    signUp.Password = form.PasswordField("Password (6 or more characters)");
    signUp.Message = form.Message();
    signUp.RegisterButton = form.SubmitButton("SignUp", "Sign up");
    signUp.RegisterButton->onClick.Subscribe(signUp, &Register::ClickedRegister);
    scene.signUpWithApple = form.AppleButton("SignUpWithApple", "Sign up with Apple", apple, true);
    LeadTo(form.Link("LogIn", "I already have an account"), ScreenType::Login);

    // Added after the page's form, so that the scrim and its card come later among the area's
    // children and lie over the form.
    AddUsernamePanel(area, signUp);
}

void AddConsentPanel(SceneObject& area, ForgotPassword& reset) {
    FormBuilder panel = AddPopUp(area, "ConsentPanel", reset.ConsentPanal);
    panel.Heading("Heading", "verified_user", "May we use your email address?");
    AddParagraph(panel.card, "Explanation",
                 "It is sent to the account server, to find your account and write to you about your "
                 "password. If you agree, tap Send email once more.");
    // This form has a submit button but no fields, and its button records the consent through the
    // controller. The explanation above tells the player to tap Send email again afterwards.
    panel.SubmitButton("Agree", "I agree").onClick.Subscribe(reset, &ForgotPassword::OnEmailConsentGiven);
    CloseWith(panel.Link("Decline", "Not now"), *reset.ConsentPanal);
}

void BuildResetPage(MainScene& scene) {
    auto [reset, page, area] =
        scene.AddScreen<ForgotPassword>("ForgotPassword", ScreenType::ForgotPassword, kBackdrop);
    scene.registry.ForgotPassword = reset;
    AddBackButton(area, ScreenType::Login);

    FormBuilder form = AddPageForm(area, "Reset Password");
    form.Heading("Heading", "vpn_key", "Enter the email address that you signed up with.");
    reset.Email = form.Field("Email", "Email", "email");
    // Good news is shown here too.
    reset.Message = form.Message("Message", kInk);
    // On this page the controller's LoginButton is the button captioned "Send email", and its
    // click goes to ClickSendEmail.
    reset.LoginButton = form.SubmitButton("Send", "Send email");
    reset.LoginButton->onClick.Subscribe(reset, &ForgotPassword::ClickSendEmail);

    AddConsentPanel(area, reset);
}

} // namespace

void BuildAccountForms(MainScene& scene) {
    scene.registry.AccountManager = scene.AddController<AccountManager>("AccountManager");
    scene.registry.auth = scene.AddController<Authentication>("Authentication");
    // Created ahead of the pages because the log-in and sign-up pages store their controllers in
    // it and subscribe their Apple buttons to it.
    AppleSignInManager& apple = scene.AddController<AppleSignInManager>("AppleSignInManager");
    BuildLoginPage(scene, apple);
    BuildSignUpPage(scene, apple);
    BuildResetPage(scene);
}

} // namespace scenes
