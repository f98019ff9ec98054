// The tally of a check script: each check prints one line ("ok: ..." or "FAILED: ...: detail"),
// and the summary line counts them.
export function tally() {
  let passed = 0;
  let failed = 0;
  return {
    check(ok, what, detail = '') {
      if (ok) passed += 1;
      else failed += 1;
      console.log(`${ok ? 'ok' : 'FAILED'}: ${what}${ok || !detail ? '' : `: ${detail}`}`);
    },
    // Prints `<name>: N passed, N failed` and gives the exit code.
    summary(name) {
      console.log(`${name}: ${passed} passed, ${failed} failed`);
      return failed ? 1 : 0;
    },
  };
}
