import Velmora

IdSearchForm {
    width: 900
}
