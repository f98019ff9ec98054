// ESLint for the page's script (site/app) and the browser checks (tests): the recommended rules.
import js from '@eslint/js';
import globals from 'globals';

export default [
  js.configs.recommended,
  {
    files: ['site/app/**/*.js'],
    languageOptions: { globals: globals.browser },
  },
  {
    // The checks run in node and hand functions to the page, which run there.
    files: ['tests/**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
