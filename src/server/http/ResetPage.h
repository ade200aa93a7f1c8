/*
 * A whole HTML page held in a string constant, with its style and script inline, and the path that
 * goes with it. On submit the script sends the token and the new password as JSON and shows either
 * the answer's error message or a success line. The form is hidden only on success, so a failed
 * try can be repeated.
 */
#pragma once

#include <string_view>

namespace kestrune::Server {

// The page's script posts to the relative "api/ResetPassword", which from here resolves to
// "/api/ResetPassword". A deeper path such as "/a/reset" would send it to "/a/api/ResetPassword".
inline constexpr std::string_view ResetPath = "/reset";

/// The page that a recovery mail links to. The token stays in the address's fragment, which no proxy sees or logs.
inline constexpr std::string_view ResetPage = R"html(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width">
<title>Vivudevo: new password</title>
<style>
  body { font: 18px sans-serif; background: #11151c; color: #eef; max-width: 22em; margin: 15vh auto; padding: 1em }
  input, button { font: inherit; box-sizing: border-box; width: 100%; margin: .4em 0; padding: .5em }
</style>
<h1>Choose a new password</h1>
<form id="form" method="post">
  <input id="password" type="password" minlength="6" maxlength="100" autocomplete="new-password" required>
  <button>Save</button>
</form>
<p id="outcome"></p>
<script>
  form.onsubmit = async event => {
    event.preventDefault();
    const body = JSON.stringify({token: location.hash.slice(1), password: password.value});
    const {error} = await fetch("api/ResetPassword", {method: "POST", body})
      .then(response => response.json())
      .catch(() => ({error: {message: "The server cannot be reached."}}));
    outcome.textContent = error ? error.message : "Done. Log in with your new password.";
    form.hidden = !error;
  };
</script>
)html";

}  // namespace kestrune::Server
