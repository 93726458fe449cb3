#pragma once

namespace ambivolta {

struct Controlli;

// Chains the 26 focus stops of the description (forma::OrdineFuoco) in the
// order in which Tab visits them (Shift+Tab backward, the last followed by
// the first): Picture1, TxE1, BtE1p, BtE1m, Picture2, BtR1m, BtR1p, TxR1,
// Picture3, Picture4, BtE2m, BtE2p, TxE2, Picture5, TxR2, BtR2p, BtR2m,
// Picture6, Picture7, BtR3m, BtR3p, TxR3, Picture8, Picture9, Bt, Tx. A
// hidden Tx is skipped. The first stop holds the focus when the window
// first shows.
void OrdinaFuoco(const Controlli& controlli);

}  // namespace ambivolta
