// SPDX-License-Identifier: GPL-3.0-or-later
// Qt for the browser asks the page for the user's languages; under node there is no page.
globalThis.navigator ??= { languages: ["en-US"], language: "en-US" };
